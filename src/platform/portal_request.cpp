// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal_request.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusPendingReply>
#include <QTimer>

#include "base/failure.h"

namespace platform {

// Calls desktop portal methods over D-Bus, turns each two-part answer into a single signal, and
// words errors for the user. Construction subscribes to the Response signal and then sends the
// call; replied() takes the call's own reply and starts the timer, answer() takes the Response,
// and either may come first. Every ending passes through stopWaiting(), which sets over_, so later
// events find it set and emit nothing more. SessionWatch merely records a session's closing or
// first error, to be read later.
const char* const portalService = "org.freedesktop.portal.Desktop";
const char* const portalPath = "/org/freedesktop/portal/desktop";
const char* const remoteDesktopInterface = "org.freedesktop.portal.RemoteDesktop";
const char* const screenCastInterface = "org.freedesktop.portal.ScreenCast";
const char* const sessionInterface = "org.freedesktop.portal.Session";

namespace {

const char* const requestInterface = "org.freedesktop.portal.Request";

// The portal builds the request's path from our unique bus name and the
// token, so we can listen there before the call and miss no fast answer.
QString requestPath(const QDBusConnection& bus, const QString& token) {
    // A unique name such as ":1.42" loses its colon and has its dot replaced, giving "1_42"; with
    // the first token the path ends in "/request/1_42/corvana1".
    QString sender = bus.baseService().mid(1);
    sender.replace('.', '_');
    return QString(portalPath) + "/request/" + sender + "/" + token;
}

// The counter is shared by all requests of the process, so two that are open at once never listen
// on the same path.
QString nextToken() {
    static int made = 0;
    return QString("corvana%1").arg(++made);
}

bool portalIsGone(const QString& errorName) {
    return errorName == "org.freedesktop.DBus.Error.ServiceUnknown" ||
           errorName == "org.freedesktop.DBus.Error.NameHasNoOwner" ||
           errorName == "org.freedesktop.DBus.Error.NoReply" ||
           errorName == "org.freedesktop.DBus.Error.Disconnected";
}

// Rounds up, so that a positive timeout is never told as 0 seconds: 1500 ms gives 2499 / 1000 = 2,
// while 10000 ms stays 10.
std::string seconds(std::chrono::milliseconds timeout) {
    return std::to_string((timeout.count() + 999) / 1000);
}

}  // namespace

void SessionWatch::sessionClosed(const QVariantMap&) { closed = true; }

void SessionWatch::callFailed(const QDBusError& error) {
    // Calls go out without waiting, so several may fail in a row; the first error is the one kept.
    if (failure.empty())
        failure = portalCallFailure(error.name(), error.message(), QCoreApplication::translate("Portal", "while moving the pointer").toStdString());
}

std::string portalCallFailure(const QString& errorName, const QString& errorMessage, const std::string& step) {
    if (portalIsGone(errorName))
        return QCoreApplication::translate("Portal", "The desktop portal left the session bus %1: %2")
            .arg(QString::fromStdString(step), errorMessage)
            .toStdString();
    // Both texts go into one arg() call, so a "%1" inside the portal's own message is not taken
    // for a placeholder.
    return QCoreApplication::translate("Portal", "The desktop portal failed %1: %2")
        .arg(QString::fromStdString(step), errorMessage)
        .toStdString();
}

void failPortalCall(const QDBusMessage& reply, const std::string& step) {
    throw base::Failure(portalCallFailure(reply.errorName(), reply.errorMessage(), step));
}

PortalRequest::PortalRequest(const QDBusConnection& bus, const char* interface, const char* method,
                             QVariantList arguments, QVariantMap options, std::chrono::milliseconds timeout,
                             std::string step, QObject* parent)
    : QObject(parent),
      bus_(bus),
      step_(std::move(step)),
      timeout_(timeout),
      watcher_(portalService, bus, QDBusServiceWatcher::WatchForUnregistration) {
    const QString token = nextToken();
    // The same token must go into the options and into predicted_, or an early Response would come
    // on a path not listened to.
    options["handle_token"] = token;
    predicted_ = requestPath(bus_, token);
    connect(&watcher_, &QDBusServiceWatcher::serviceUnregistered, this, &PortalRequest::serviceGone);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PortalRequest::timedOut);
    listen(predicted_, true);

    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, interface, method);
    arguments << options;
    call.setArguments(arguments);
    // The watcher is a child of this object, so deleting the request early also drops the pending
    // reply.
    auto* reply = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(reply, &QDBusPendingCallWatcher::finished, this, &PortalRequest::replied);
}

PortalRequest::~PortalRequest() { stopWaiting(); }

void PortalRequest::listen(const QString& path, bool on) {
    if (on)
        bus_.connect(portalService, path, requestInterface, "Response", this, SLOT(answer(uint, QVariantMap)));
    else
        bus_.disconnect(portalService, path, requestInterface, "Response", this, SLOT(answer(uint, QVariantMap)));
}

void PortalRequest::stopWaiting() {
    // fail(), answer() and the destructor all come here; only the first call does the work.
    if (over_) return;
    over_ = true;
    timer_.stop();
    listen(predicted_, false);
    if (!handle_.isEmpty()) listen(handle_, false);
}

void PortalRequest::fail(const std::string& why) {
    // Listening ends before the signal goes out, so nothing the receiver does can lead to a second
    // one.
    stopWaiting();
    emit failed(QString::fromStdString(why));
}

void PortalRequest::replied(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    // An early Response has already settled the request, so even an error in this reply no longer
    // counts.
    if (over_) return;
    replied_ = true;
    const QDBusMessage reply = call->reply();
    if (reply.type() != QDBusMessage::ReplyMessage) {
        fail(portalCallFailure(reply.errorName(), reply.errorMessage(), step_));
        return;
    }
    // The portal left the bus before this reply was handled, so no Response can follow; with
    // replied_ now set, serviceGone() goes on to fail.
    if (portalGone_) {
        serviceGone();
        return;
    }
    // Portals before 0.9 chose the path themselves.
    const QString handle = reply.arguments().value(0).value<QDBusObjectPath>().path();
    if (!handle.isEmpty() && handle != predicted_) {
        handle_ = handle;
        listen(handle_, true);
    }
    // The wait for the desktop's answer is timed from here; until the reply came, the D-Bus call's
    // own timeout limited the wait.
    timer_.start(timeout_);
}

// The Response may come before the call's own reply: the request path was
// listened to before the call went out.
void PortalRequest::answer(uint code, const QVariantMap& values) {
    if (over_) return;
    // Code 0 is success and 1 means the user declined; any other value is a request that ended
    // some other way.
    if (code == 1) {
        fail(QCoreApplication::translate("Portal", "The request was refused %1: Corvana may not control the pointer of this desktop.").arg(QString::fromStdString(step_)).toStdString());
        return;
    }
    if (code != 0) {
        fail(QCoreApplication::translate("Portal", "The desktop ended the request %1 without granting control of the pointer.").arg(QString::fromStdString(step_)).toStdString());
        return;
    }
    stopWaiting();
    emit answered(values);
}

// Before the call's reply the reply itself tells what happened.
void PortalRequest::serviceGone() {
    portalGone_ = true;
    if (over_ || !replied_) return;
    fail(QCoreApplication::translate("Portal", "The desktop portal left the session bus %1.").arg(QString::fromStdString(step_)).toStdString());
}

void PortalRequest::timedOut() {
    if (over_) return;
    // Close has to reach the path the request really lives at, which is handle_ if the portal
    // named its own. NoBlock sends it without waiting for an answer.
    bus_.call(QDBusMessage::createMethodCall(portalService, handle_.isEmpty() ? predicted_ : handle_,
                                             requestInterface, "Close"),
              QDBus::NoBlock);
    fail(QCoreApplication::translate("Portal", "The desktop gave no answer within %1 seconds %2.").arg(QString::fromStdString(seconds(timeout_)), QString::fromStdString(step_)).toStdString());
}

}  // namespace platform
