// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <optional>

#include <QPointer>
#include <QRect>
#include <QSize>
#include <opencv2/core/mat.hpp>

#include "store/settings.h"

class QObject;
class QWidget;

namespace track {

// The small "Corvana" window of a tracking run: how to stop, and what
// tracking sees (the mode and whether the light is in the picture). It keeps
// out of the user's way: wholly on screen in the corner farthest from the
// tracked area, above other windows, never taking the focus, and letting the
// pointer through to the window beneath. It has no window-manager frame:
// only its own stop control takes clicks, and a click there ends the run as
// closing the window does.
class StatusWindow {
public:
    // escGrabbed false says instead what else stops tracking. target is the
    // area the light drives the pointer over, in screen coordinates; a null
    // rectangle stands for the primary screen.
    explicit StatusWindow(bool escGrabbed, const QRect& target = QRect());
    ~StatusWindow();
    StatusWindow(const StatusWindow&) = delete;
    StatusWindow& operator=(const StatusWindow&) = delete;

    // While the camera opens, before the first frame.
    void showOpening();

    // Shows the state, with the action of a touch from beyond an edge while
    // one is to come or going on; a state already on screen costs nothing.
    void show(bool drawmode, bool lightSeen, std::optional<store::EdgeAction> edgeAction = std::nullopt);

    static const char* const title;
    // Where the picture carries what: the instruction, the lines shown only
    // when ESC is taken by another program, the state lines and the stop
    // control, the one part that takes clicks.
    static const cv::Rect instructionLines, escTakenLines, stateLines, stopControl;

private:
    struct Shown {
        bool drawmode, lightSeen;
        std::optional<store::EdgeAction> edgeAction;
    };
    void present(bool askAbove);
    void keepPlaced();
    QPoint placeFor(QSize frame) const;

    cv::Mat picture_;
    std::optional<Shown> shown_;
    QRect target_;
    QPointer<QWidget> window_;
    std::unique_ptr<QObject> shapeWhenMapped_, keepPlacedOnMove_;
    QSize placedFrame_;  // the frame size the window was last placed for
    QPoint placedAt_;    // where that frame belongs
    QRect askedFrom_;    // the frame as it was when the window was last moved
};

}  // namespace track
