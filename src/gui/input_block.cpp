// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/input_block.h"

#include <QApplication>
#include <QEvent>

namespace gui {

// Filters the events of the whole application for as long as the object lives, so widgets added to
// the window later are covered too. Events for other windows pass, as do all events once the
// window is gone.
InputBlock::InputBlock(QWidget* window) : window_(window) { qApp->installEventFilter(this); }

InputBlock::~InputBlock() { qApp->removeEventFilter(this); }

bool InputBlock::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !window_ || widget->window() != window_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
            return true;
        case QEvent::Close:
            // A close event starts out accepted, so swallowing it alone would still let the window
            // close.
            event->ignore();
            return true;
        default:
            return false;
    }
}

}  // namespace gui
