// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "highgui/window_keys.h"

#include <algorithm>

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "highgui/highgui.h"
#include "highgui/keys.h"

namespace platform {

WindowKeys::WindowKeys(Keys& typed, QObject* parent) : QObject(parent), typed_(typed) {}

void WindowKeys::watch(const std::string& window) {
    QWidget* widget = windowWidget(window);
    if (!widget) return;
    // A key goes to the widget with the focus, a trackbar often; each
    // widget that may have it is listened to, and a key taken stops there.
    QList<QWidget*> widgets = widget->findChildren<QWidget*>();
    widgets.prepend(widget);
    for (QWidget* each : widgets) {
        if (std::find(watched_.begin(), watched_.end(), each) != watched_.end()) continue;
        watched_.erase(std::remove(watched_.begin(), watched_.end(), nullptr), watched_.end());
        watched_.emplace_back(each);
        each->installEventFilter(this);
    }
}

int WindowKeys::next() {
    if (pressed_.empty()) return typed_.typedKey().value_or(-1);
    const int key = pressed_.front();
    pressed_.pop_front();
    return key;
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty() && text[0].unicode() < 0x100) {
            pressed_.push_back(text[0].unicode());
            return true;
        }
    }
    if ((event->type() == QEvent::Close || event->type() == QEvent::Hide) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        QMetaObject::invokeMethod(this, &WindowKeys::closed, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
