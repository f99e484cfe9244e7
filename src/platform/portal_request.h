// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <string>

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

namespace platform {

// The desktop portal's well-known names.
extern const char* const portalService;
extern const char* const portalPath;
extern const char* const remoteDesktopInterface;
extern const char* const screenCastInterface;
extern const char* const sessionInterface;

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

// One portal method whose result comes later through a Request object (the
// options gain a handle_token). The call goes out at construction; exactly
// one of answered() or failed() follows, from the event loop, so the GUI goes
// on meanwhile. failed() carries what to tell the user of an error, a
// refusal, the portal's leaving the bus, or no answer within the timeout
// (the request is then withdrawn). Delete it with deleteLater() from either
// signal; dropped earlier, it stops listening and nothing is emitted. The
// step is said as the failure puts it, translated: "while choosing the
// screen".
class PortalRequest : public QObject {
    Q_OBJECT
public:
    PortalRequest(const QDBusConnection& bus, const char* interface, const char* method, QVariantList arguments,
                  QVariantMap options, std::chrono::milliseconds timeout, std::string step,
                  QObject* parent = nullptr);
    ~PortalRequest() override;

signals:
    void answered(const QVariantMap& results);
    void failed(const QString& why);

private slots:
    void replied(QDBusPendingCallWatcher* call);
    void answer(uint code, const QVariantMap& values);
    void serviceGone();
    void timedOut();

private:
    void listen(const QString& path, bool on);
    void stopWaiting();
    void fail(const std::string& why);

    QDBusConnection bus_;
    std::string step_;
    std::chrono::milliseconds timeout_;
    QString predicted_;
    QString handle_;  // where an older portal put the request instead, if it did
    QDBusServiceWatcher watcher_;
    QTimer timer_;
    bool replied_ = false;
    bool portalGone_ = false;
    bool over_ = false;
};

// What to tell the user of a D-Bus error reply to a portal call made during
// step, and the failure that says it.
std::string portalCallFailure(const QString& errorName, const QString& errorMessage, const std::string& step);
[[noreturn]] void failPortalCall(const QDBusMessage& reply, const std::string& step);

}  // namespace platform
