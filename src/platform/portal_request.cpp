// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal_request.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QTimer>

#include "base/failure.h"

namespace platform {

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
    QString sender = bus.baseService().mid(1);
    sender.replace('.', '_');
    return QString(portalPath) + "/request/" + sender + "/" + token;
}

QString nextToken() {
    static int made = 0;
    return QString("corvana%1").arg(++made);
}

void listen(QDBusConnection& bus, const QString& path, ResponseWait& wait, bool on) {
    if (on)
        bus.connect(portalService, path, requestInterface, "Response", &wait, SLOT(answer(uint, QVariantMap)));
    else
        bus.disconnect(portalService, path, requestInterface, "Response", &wait, SLOT(answer(uint, QVariantMap)));
}

bool portalIsGone(const QString& errorName) {
    return errorName == "org.freedesktop.DBus.Error.ServiceUnknown" ||
           errorName == "org.freedesktop.DBus.Error.NameHasNoOwner" ||
           errorName == "org.freedesktop.DBus.Error.NoReply" ||
           errorName == "org.freedesktop.DBus.Error.Disconnected";
}

std::string seconds(std::chrono::milliseconds timeout) {
    return std::to_string((timeout.count() + 999) / 1000);
}

}  // namespace

void ResponseWait::answer(uint code, const QVariantMap& values) {
    answered = true;
    response = code;
    results = values;
    emit over();
}

void ResponseWait::serviceGone() {
    portalGone = true;
    emit over();
}

void SessionWatch::sessionClosed(const QVariantMap&) { closed = true; }

void SessionWatch::callFailed(const QDBusError& error) {
    if (failure.empty()) 
        failure = portalCallFailure(error.name(), error.message(), QCoreApplication::translate("Portal", "while moving the pointer").toStdString());
}

std::string portalCallFailure(const QString& errorName, const QString& errorMessage, const std::string& step) {
    if (portalIsGone(errorName))
        return QCoreApplication::translate("Portal", "The desktop portal left the session bus %1: %2")
            .arg(QString::fromStdString(step), errorMessage)
            .toStdString();
    return QCoreApplication::translate("Portal", "The desktop portal failed %1: %2")
        .arg(QString::fromStdString(step), errorMessage)
        .toStdString();
}

void failPortalCall(const QDBusMessage& reply, const std::string& step) {
    throw base::Failure(portalCallFailure(reply.errorName(), reply.errorMessage(), step));
}

QVariantMap askPortal(const QDBusConnection& connection, const char* interface, const char* method,
                      QVariantList arguments, QVariantMap options, std::chrono::milliseconds timeout,
                      const std::string& step) {
    QDBusConnection bus = connection;
    const QString token = nextToken();
    options["handle_token"] = token;
    const QString predicted = requestPath(bus, token);
    ResponseWait wait;
    QDBusServiceWatcher watcher(portalService, bus, QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &wait, &ResponseWait::serviceGone);
    listen(bus, predicted, wait, true);

    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, interface, method);
    arguments << options;
    call.setArguments(arguments);
    const QDBusMessage reply = bus.call(call, QDBus::Block);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        listen(bus, predicted, wait, false);
        failPortalCall(reply, step);
    }
    // Portals before 0.9 chose the path themselves.
    const QString handle = reply.arguments().value(0).value<QDBusObjectPath>().path();
    const bool elsewhere = !handle.isEmpty() && handle != predicted;
    if (elsewhere) listen(bus, handle, wait, true);

    if (!wait.answered && !wait.portalGone) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&wait, &ResponseWait::over, &loop, &QEventLoop::quit);
        timer.start(timeout);
        loop.exec();
    }
    listen(bus, predicted, wait, false);
    if (elsewhere) listen(bus, handle, wait, false);

    if (wait.portalGone && !wait.answered)
        throw base::Failure(QCoreApplication::translate("Portal", "The desktop portal left the session bus %1.")
                                .arg(QString::fromStdString(step))
                                .toStdString());
    if (!wait.answered) {
        bus.call(QDBusMessage::createMethodCall(portalService, elsewhere ? handle : predicted, requestInterface,
                                                "Close"),
                 QDBus::NoBlock);
        throw base::Failure(QCoreApplication::translate("Portal", "The desktop gave no answer within %1 seconds %2.")
                                .arg(QString::fromStdString(seconds(timeout)), QString::fromStdString(step))
                                .toStdString());
    }
    if (wait.response == 1)
        throw base::Failure(QCoreApplication::translate(
                                "Portal", "The request was refused %1: Corvana may not control the pointer of this desktop.")
                                .arg(QString::fromStdString(step))
                                .toStdString());
    if (wait.response != 0)
        throw base::Failure(QCoreApplication::translate("Portal",
                                                        "The desktop ended the request %1 without granting control "
                                                        "of the pointer.")
                                .arg(QString::fromStdString(step))
                                .toStdString());
    return wait.results;
}

}  // namespace platform
