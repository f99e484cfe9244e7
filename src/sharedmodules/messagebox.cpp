#include "sharedmodules/messagebox.h"

#include <QMessageBox>
#include <QWidget>

namespace sharedmodules {
namespace {

Answerer& answerer() {
    static Answerer a;
    return a;
}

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

bool popUp(const std::string& title, const std::string& message, int kind) {
    if (answerer()) {
        const bool yes = answerer()(title, message, kind);
        return kind != 1 && yes;
    }
    if (kind == 1) {
        show(QMessageBox::Information, title, message, QMessageBox::Ok);
        return false;
    }
    return show(QMessageBox::Question, title, message, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void warning(const std::string& title, const std::string& message) {
    if (answerer()) {
        answerer()(title, message, 0);
        return;
    }
    show(QMessageBox::Critical, title, message, QMessageBox::Ok);
}

void setAnswerer(Answerer a) { answerer() = std::move(a); }

}  // namespace sharedmodules
