// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "shell/messagebox.h"

using shell::BoxKind;

BoxAnswers::BoxAnswers(bool yesByDefault) : yesByDefault_(yesByDefault) {
    // The callback captures this object's address, so the object must outlive its registration;
    // the destructor clears it.
    shell::setAnswerer([this](const std::string& title, const std::string& text, BoxKind kind) {
        boxes.push_back({title, text, kind});
        // Runs before the answer is looked up, so onBox can still set answers[title] for the very
        // box it is given.
        if (onBox) onBox(boxes.back());
        const auto answer = answers.find(title);
        return answer == answers.end() ? yesByDefault_ : answer->second;
    });
}

BoxAnswers::~BoxAnswers() { shell::setAnswerer(nullptr); }

// Exact match on the whole title, over every box recorded so far.
bool BoxAnswers::asked(const std::string& title) const {
    return std::any_of(boxes.begin(), boxes.end(), [&](const BoxRecord& box) { return box.title == title; });
}

namespace {

BoxKind kindOf(QMessageBox::Icon icon) {
    switch (icon) {
        case QMessageBox::Critical:
            return BoxKind::warning;
        case QMessageBox::Information:
            return BoxKind::information;
        case QMessageBox::Question:
            return BoxKind::question;
        default:
            // QMessageBox::Warning and NoIcon end up here too; BoxKind::warning stands for the
            // Critical icon only.
            return static_cast<BoxKind>(-1);
    }
}

QAbstractButton* buttonFor(QMessageBox* box, const std::vector<QMessageBox::StandardButton>& buttons,
                           size_t index) {
    if (index < buttons.size()) return box->button(buttons[index]);
    if (QAbstractButton* no = box->button(QMessageBox::No)) return no;
    return box->buttons().isEmpty() ? nullptr : box->buttons().first();
}

}  // namespace

std::shared_ptr<std::vector<BoxRecord>> answerBoxes(std::vector<QMessageBox::StandardButton> buttons) {
    auto seen = std::make_shared<std::vector<BoxRecord>>();
    std::weak_ptr<std::vector<BoxRecord>> record = seen;
    // The box just answered stays up until its own loop has ended.
    auto answered = std::make_shared<QPointer<QMessageBox>>();
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, record, answered, buttons] {
        // The timer holds the record weakly, so it does not prolong its life. Once the caller
        // drops it, the next tick, about 20 ms later, removes the timer.
        const auto seen = record.lock();
        if (!seen) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The QPointer becomes null when the answered box is destroyed, so a later box that
        // happens to get the same address is still taken as new.
        if (!box || !box->isVisible() || box == answered->data()) return;
        seen->push_back({box->windowTitle().toStdString(), box->text().toStdString(), kindOf(box->icon())});
        *answered = box;
        // Clicked last, with the box already recorded and marked as answered, because the click
        // can run code that looks at the record or opens the next box. The first box has index 0,
        // so it takes buttons[0].
        if (QAbstractButton* b = buttonFor(box, buttons, seen->size() - 1)) b->click();
    });
    timer->start();
    return seen;
}

// qWaitFor processes events between checks, which lets the answerBoxes timer fire, and returns as
// soon as the condition holds. The bound works out at 300000 ms, five minutes.
bool answered(const std::function<bool()>& arrived) { return QTest::qWaitFor(arrived, 5 * 60 * 1000); }

bool boxesAnswered() {
    return answered([] { return !shell::boxesPending(); });
}
