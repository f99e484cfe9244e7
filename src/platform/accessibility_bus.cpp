// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility_bus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <cstdlib>

namespace platform {

void joinAccessibilityBusAlways() { setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 0); }

void startAccessibilityBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage start = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                        "org.freedesktop.DBus", "StartServiceByName");
    start << QString("org.a11y.Bus") << 0u;
    bus.send(start);
}

}  // namespace platform
