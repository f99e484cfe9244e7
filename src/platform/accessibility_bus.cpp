// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility_bus.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <cstdlib>

namespace platform {
namespace {

const QString busService = QStringLiteral("org.a11y.Bus");
// The name Qt's bridge gives its connection to the accessibility bus.
const QString bridgeConnection = QStringLiteral("a11y");
// The launcher answers once its bus is up, at once or after starting it on a
// busy machine; the bound is only for a launcher that hangs.
const int addressWaitMs = 10000;

// Qt 5.15's bridge, made while the accessibility bus is already up (the bus
// started first, or on demand before the first widget), asks the launcher for
// the bus's address and, before the answer is in, looks once whether it is
// to join: it then builds its whole reader interface on a connection that
// does not exist yet, and never builds it again, so the program stays
// unread for its whole life. Seen at that look (the bridge turns active just
// before it builds), this lets the launcher's answer in first: the bridge
// then builds on the real connection, and the look finds its work done.
class AnswerBeforeJoining : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (!active || waiting_ || QDBusConnection(bridgeConnection).isConnected()) return;
        const QDBusConnection session = QDBusConnection::sessionBus();
        if (!session.isConnected()) return;
        waiting_ = true;
        // Asked after the bridge on the same connection, answered after it:
        // once this answer is here, the bridge's waits among the posted events.
        session.call(QDBusMessage::createMethodCall(busService, "/org/a11y/bus", busService, "GetAddress"),
                     QDBus::Block, addressWaitMs);
        QCoreApplication::sendPostedEvents();
        waiting_ = false;
    }

private:
    bool waiting_ = false;
};

}  // namespace

void joinAccessibilityBusAlways() { setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 0); }

void startAccessibilityBus() {
    static AnswerBeforeJoining answerFirst;
    QAccessible::installActivationObserver(&answerFirst);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage start = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                        "org.freedesktop.DBus", "StartServiceByName");
    start << busService << 0u;
    bus.send(start);
}

}  // namespace platform
