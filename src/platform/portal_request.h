// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <string>

#include <QDBusConnection>
#include <QDBusError>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace platform {

// The desktop portal's well-known names.
extern const char* const portalService;
extern const char* const portalPath;
extern const char* const remoteDesktopInterface;
extern const char* const screenCastInterface;
extern const char* const sessionInterface;

// Waits for the one Response of a portal Request object, or for the portal
// to leave the bus while the user is still deciding.
class ResponseWait : public QObject {
    Q_OBJECT
public:
    bool answered = false;
    bool portalGone = false;
    uint response = 0;
    QVariantMap results;

signals:
    void over();

public slots:
    void answer(uint code, const QVariantMap& values);
    void serviceGone();
};

// Notes the desktop's Closed signal on a session, and the first pointer call
// the portal answered with an error; both arrive with the events the GUI
// thread runs between frames, and the next pointer call reports them.
class SessionWatch : public QObject {
    Q_OBJECT
public:
    bool closed = false;
    std::string failure;  // empty while every answer was a success

public slots:
    void sessionClosed(const QVariantMap& details);
    void callFailed(const QDBusError& error);
};

// Calls a portal method whose result comes later through a Request object
// (the options gain a handle_token), and runs a nested event loop until the
// Response, the portal's leaving, or the timeout. The GUI stays responsive
// meanwhile; the caller blocks input to its own windows. Throws
// base::Failure naming the step for an error, a refusal or no answer. The
// step is said as the failure puts it, translated: "while choosing the
// screen".
QVariantMap askPortal(const QDBusConnection& bus, const char* interface, const char* method,
                      QVariantList arguments, QVariantMap options, std::chrono::milliseconds timeout,
                      const std::string& step);

// What to tell the user of a D-Bus error reply to a portal call made during
// step, and the failure that says it.
std::string portalCallFailure(const QString& errorName, const QString& errorMessage, const std::string& step);
[[noreturn]] void failPortalCall(const QDBusMessage& reply, const std::string& step);

}  // namespace platform
