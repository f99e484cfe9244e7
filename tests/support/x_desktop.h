// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>

class QWidget;

// What the X server says about the pointer, read on a connection of our own.
struct PointerReading {
    QPoint at;
    bool leftDown = false;
};
PointerReading readPointer();

// A left click at a screen position as a real mouse gives it: motion, press,
// release. The server has taken all three when this returns; the toolkit sees
// them at its next event processing.
void xClick(QPoint screen);

// A key typed into the window as on a keyboard: the window gets the X input
// focus, then the key goes down and up. keysym is an X keysym (XK_Escape...).
void xTypeKey(QWidget* window, unsigned long keysym);

// The request a window manager sends when the user clicks a window's close
// button (WM_DELETE_WINDOW).
void xCloseRequest(QWidget* window);
