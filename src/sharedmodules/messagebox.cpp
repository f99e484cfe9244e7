// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sharedmodules/messagebox.h"

#include <QMessageBox>
#include <QWidget>

namespace sharedmodules {
namespace {

QMessageBox::StandardButton show(QMessageBox::Icon icon, const std::string& title,
                                 const std::string& message, QMessageBox::StandardButtons buttons) {
    // Without a parent a box still shows while the main window is hidden or
    // not yet on screen, and is stacked above the HighGUI windows.
    QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(message), buttons);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

bool popUp(const std::string& title, const std::string& message, BoxKind kind) {
    if (answerer()) {
        const bool yes = answerer()(title, message, kind);
        return kind != BoxKind::information && yes;
    }
    if (kind == BoxKind::information) {
        show(QMessageBox::Information, title, message, QMessageBox::Ok);
        return false;
    }
    return show(QMessageBox::Question, title, message, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void warning(const std::string& title, const std::string& message) {
    if (answerer()) {
        answerer()(title, message, BoxKind::warning);
        return;
    }
    show(QMessageBox::Critical, title, message, QMessageBox::Ok);
}

BoxAnswerer& installedAnswerer() {
    static BoxAnswerer installed;
    return installed;
}

void setAnswerer(BoxAnswerer answerer) { installedAnswerer() = std::move(answerer); }

const BoxAnswerer& answerer() { return installedAnswerer(); }

}  // namespace sharedmodules
