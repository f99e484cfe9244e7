// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <deque>

namespace shell {
namespace {

struct WaitingBox {
    QMessageBox* box;
    std::function<void(int button)> then;
};

// One box at a time: a second modal box over the first would take the
// answer meant for the first.
struct BoxLine {
    std::deque<WaitingBox> waiting;
    std::deque<std::function<void()>> afterwards;
    bool up = false;
};

BoxLine& line() {
    static BoxLine boxes;
    return boxes;
}

void showNext() {
    BoxLine& boxes = line();
    if (boxes.up) return;
    if (boxes.waiting.empty()) {
        while (!boxes.afterwards.empty() && !boxes.up && boxes.waiting.empty()) {
            const std::function<void()> then = std::move(boxes.afterwards.front());
            boxes.afterwards.pop_front();
            then();
        }
        return;
    }
    WaitingBox next = std::move(boxes.waiting.front());
    boxes.waiting.pop_front();
    boxes.up = true;
    QObject::connect(next.box, &QMessageBox::finished, next.box, [box = next.box, then = next.then](int button) {
        box->deleteLater();
        // Boxes raised by the answer wait behind those raised before it.
        if (then) then(button);
        line().up = false;
        showNext();
    });
    next.box->show();
}

void show(QMessageBox::Icon icon, const std::string& title, const std::string& message,
          QMessageBox::StandardButtons buttons, std::function<void(int button)> then) {
    // Without a parent a box still shows while the main window is hidden or
    // not yet on screen, and is stacked above the HighGUI windows.
    auto* box = new QMessageBox(icon, QString::fromStdString(title), QString::fromStdString(message), buttons);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    showBox(box, std::move(then));
}

}  // namespace

void popUp(const std::string& title, const std::string& message, BoxKind kind, std::function<void(bool yes)> then) {
    if (answerer()) {
        const bool yes = answerer()(title, message, kind);
        if (then) then(kind != BoxKind::information && yes);
        return;
    }
    if (kind == BoxKind::information) {
        show(QMessageBox::Information, title, message, QMessageBox::Ok, [then](int) {
            if (then) then(false);
        });
        return;
    }
    show(QMessageBox::Question, title, message, QMessageBox::Yes | QMessageBox::No, [then](int button) {
        if (then) then(button == QMessageBox::Yes);
    });
}

std::string errorTitle() { return QCoreApplication::translate("Boxes", "Error").toStdString(); }

void warning(const std::string& title, const std::string& message, std::function<void()> then) {
    if (answerer()) {
        answerer()(title, message, BoxKind::warning);
        if (then) then();
        return;
    }
    show(QMessageBox::Critical, title, message, QMessageBox::Ok, [then](int) {
        if (then) then();
    });
}

void showBox(QMessageBox* box, std::function<void(int button)> then) {
    box->setWindowModality(Qt::ApplicationModal);
    line().waiting.push_back({box, std::move(then)});
    showNext();
}

void afterBoxes(std::function<void()> then) {
    line().afterwards.push_back(std::move(then));
    showNext();
}

bool boxesPending() { return line().up || !line().waiting.empty(); }

BoxAnswerer& installedAnswerer() {
    static BoxAnswerer installed;
    return installed;
}

void setAnswerer(BoxAnswerer answerer) { installedAnswerer() = std::move(answerer); }

const BoxAnswerer& answerer() { return installedAnswerer(); }

}  // namespace shell
