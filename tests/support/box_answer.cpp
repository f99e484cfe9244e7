/*
 * Polls from the event loop until a visible message box is the active modal widget, copies what it
 * shows into the shared record, then clicks the requested button.
 */
#include "support/box_answer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

std::shared_ptr<SeenBox> answerNextBox(QMessageBox::StandardButton button) {
    auto seen = std::make_shared<SeenBox>();
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, seen, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        seen->shown = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        // Stopped before the click, since the click may run code that opens another box, which is
        // not this timer's to answer.
        timer->stop();
        timer->deleteLater();
        if (QAbstractButton* b = box->button(button)) b->click();
    });
    timer->start();
    return seen;
}
