// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/focus_mark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "gui/scale.h"

namespace gui {

FocusMark::FocusMark(QWidget* window, const QColor& colour) : QWidget(window), colour_(colour) {
    setObjectName("focusMark");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

int FocusMark::lineWidth() { return std::max(2, px(2)); }

void FocusMark::follow(QWidget* focused) {
    if (control_) control_->removeEventFilter(this);
    control_ = nullptr;
    // A click gives the focus too, and needs no mark: as with the toolkit's
    // own, the mark is for those who move with the keyboard.
    const bool fromKeyboard = focused && focused->window() == parentWidget() &&
                              parentWidget()->testAttribute(Qt::WA_KeyboardFocusChange);
    if (!fromKeyboard) {
        hide();
        return;
    }
    control_ = focused;
    control_->installEventFilter(this);
    place();
}

// Just outside the control, where the page's own background lies, but never
// past the window's edge.
void FocusMark::place() {
    if (!control_ || !control_->isVisible()) {
        hide();
        return;
    }
    const int line = lineWidth();
    const QRect around(control_->mapTo(parentWidget(), QPoint(0, 0)), control_->size());
    setGeometry(around.adjusted(-line, -line, line, line).intersected(parentWidget()->rect()));
    raise();
    show();
    update();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == control_ &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide))
        place();
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int line = lineWidth();
    const QRect all = rect();
    painter.fillRect(QRect(0, 0, all.width(), line), colour_);
    painter.fillRect(QRect(0, all.height() - line, all.width(), line), colour_);
    painter.fillRect(QRect(0, 0, line, all.height()), colour_);
    painter.fillRect(QRect(all.width() - line, 0, line, all.height()), colour_);
}

}  // namespace gui
