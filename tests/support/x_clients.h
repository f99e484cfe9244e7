// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include <QRect>

struct _XDisplay;

// Whether another X client could grab ESC on the root window now, alone and
// with every combination of the lock modifiers.
bool escGrabbable();

// The shown top-level windows that process `pid` made (by _NET_WM_PID).
std::vector<unsigned long> windowsOfProcess(int pid);

// Asks `window` to close, as its title bar's close button does.
void xCloseWindow(unsigned long window);

// The window's title (WM_NAME): "Error" for an error box.
std::string xWindowTitle(unsigned long window);

// The area an X window covers on the root, its window manager's frame
// included.
QRect xFrameOf(unsigned long window);

// Whether the window manager keeps this window above others
// (_NET_WM_STATE_ABOVE).
bool xKeptAbove(unsigned long window);

// Another program holding ESC on the root window with any modifiers for the
// life of this object.
class EscHolder {
public:
    EscHolder();
    ~EscHolder();
    EscHolder(const EscHolder&) = delete;
    EscHolder& operator=(const EscHolder&) = delete;

private:
    _XDisplay* display_;
};

// A real X client, apart from the program, that covers an area with a window
// of its own and logs the mouse button presses and releases it receives.
class ButtonLogger {
public:
    explicit ButtonLogger(QRect area);
    ~ButtonLogger();
    ButtonLogger(const ButtonLogger&) = delete;
    ButtonLogger& operator=(const ButtonLogger&) = delete;

    // Every press (true) and release (false) of the left button received
    // since the last call, in order.
    std::vector<bool> take();

    // Every press and release of any button received since the last call
    // (of this or of take), in order, with where the pointer was.
    struct Event {
        int button;
        bool down;
        QPoint at;
    };
    std::vector<Event> takeEvents();

    // Puts the window just below the top-level window that holds `window`
    // (its frame, under a window manager), where only a window that lets
    // the pointer through leaves it any presses.
    void stackBelow(unsigned long window);

private:
    _XDisplay* display_;
    unsigned long window_ = 0;
};
