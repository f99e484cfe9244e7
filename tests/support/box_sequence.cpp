/*
 * A timer owned by the application polls for the active modal message box, appends what it shows
 * to a shared list and clicks the button that matches the box's place in that list, for as long as
 * the caller keeps the list alive.
 */
#include "support/box_sequence.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {

QAbstractButton* buttonFor(QMessageBox* box,
                           const std::vector<QMessageBox::StandardButton>& buttons, size_t index) {
    // A listed button that the box does not have gives null: the box is recorded but nothing is
    // clicked.
    if (index < buttons.size()) return box->button(buttons[index]);
    if (QAbstractButton* no = box->button(QMessageBox::No)) return no;
    return box->buttons().isEmpty() ? nullptr : box->buttons().first();
}

}  // namespace

std::shared_ptr<std::vector<SeenBox>> answerBoxes(
    std::vector<QMessageBox::StandardButton> buttons) {
    auto seen = std::make_shared<std::vector<SeenBox>>();
    std::weak_ptr<std::vector<SeenBox>> record = seen;
    // The box just answered stays up until its own loop has ended.
    auto answered = std::make_shared<QPointer<QMessageBox>>();
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, record, answered, buttons] {
        const auto seen = record.lock();
        if (!seen) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == answered->data()) return;
        seen->push_back({true, box->windowTitle(), box->text(), box->icon()});
        *answered = box;
        // The list has already grown, so its size less one is this box's index. With two buttons
        // given, the third box has index 2 and takes the fallback.
        if (QAbstractButton* b = buttonFor(box, buttons, seen->size() - 1)) b->click();
    });
    timer->start();
    return seen;
}
