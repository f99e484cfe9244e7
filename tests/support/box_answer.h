#pragma once
#include <QMessageBox>
#include <QString>
#include <memory>

// What a real message box showed before a test answered it.
struct SeenBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Presses `button` in the next real message box that appears, as a user
// would, and records what the box said.
std::shared_ptr<SeenBox> answerNextBox(QMessageBox::StandardButton button);
