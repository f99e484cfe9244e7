#include "gui/grid.h"

#include <QGridLayout>
#include <QWidget>

namespace gui {

QString boxStyle(Pad pad, IPad ipad) {
    return QString("margin: %1px %2px %3px %4px; padding: %5px %6px;")
        .arg(pad.top)
        .arg(pad.right)
        .arg(pad.bottom)
        .arg(pad.left)
        .arg(ipad.y)
        .arg(ipad.x);
}

void place(QGridLayout* grid, QWidget* widget, int row, int column, Qt::Alignment align) {
    grid->addWidget(widget, row, column, align);
    widget->show();
}

void clearMain(QWidget* frame) {
    auto* grid = frame->layout();
    for (QWidget* child : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (grid) grid->removeWidget(child);
        child->hide();
    }
}

void plainClickable(QWidget* widget) {
    widget->setCursor(Qt::PointingHandCursor);
    widget->setFocusPolicy(Qt::NoFocus);
}

}  // namespace gui
