// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace gui {

// A calibration and the camera view run on the same event loop as the main
// window, and the portal's questions wait in a loop that runs its events too,
// so a click on the main window meanwhile would run its handler beside them
// (a second calibration beside the first);
// and while a tracking run keeps the window hidden, a close request reaching
// it (the window manager's, or a tray's) must not end the program under the
// run.
// While one of these lives, the main window and its children take no input
// and ignore close requests; the window stays as it looks.
class InputBlock : public QObject {
public:
    explicit InputBlock(QWidget* window);
    ~InputBlock() override;
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
};

}  // namespace gui
