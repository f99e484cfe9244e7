// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal_mouse.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/portal_request.h"
#include "base/failure.h"

namespace platform {
namespace {

// Device and source bits, and the evdev code of the left button.
constexpr uint pointerDevice = 2;
constexpr uint monitorSource = 1;
constexpr int leftButton = 272;
// Persistence of the permission arrived with version 2 of RemoteDesktop.
constexpr uint persistingVersion = 2;
constexpr uint persistUntilRevoked = 2;

const char* const closedText = QT_TRANSLATE_NOOP(
    "Portal", "The desktop closed Corvana's remote-control session, so the pointer cannot be moved any more.");

// The description calls it an object path; xdg-desktop-portal 1.16 sends a
// plain string.
QString sessionHandle(const QVariant& value) {
    if (value.userType() == qMetaTypeId<QDBusObjectPath>()) return value.value<QDBusObjectPath>().path();
    return value.toString();
}

struct SharedScreen {
    uint node = 0;
    int width = 0, height = 0;  // logical size; 0 when the portal does not tell
};

// streams is a(ua{sv}); each size is (ii).
bool firstStream(const QVariant& streams, SharedScreen& screen) {
    if (streams.userType() != qMetaTypeId<QDBusArgument>()) return false;
    const QDBusArgument list = streams.value<QDBusArgument>();
    list.beginArray();
    if (list.atEnd()) return false;
    QVariantMap properties;
    list.beginStructure();
    list >> screen.node >> properties;
    list.endStructure();
    const QVariant size = properties.value("size");
    if (size.userType() == qMetaTypeId<QDBusArgument>()) {
        const QDBusArgument pair = size.value<QDBusArgument>();
        pair.beginStructure();
        pair >> screen.width >> screen.height;
        pair.endStructure();
    }
    return true;
}

uint remoteDesktopVersion(QDBusConnection& bus) {
    QDBusMessage get = QDBusMessage::createMethodCall(portalService, portalPath, "org.freedesktop.DBus.Properties",
                                                      "Get");
    get << QString(remoteDesktopInterface) << QString("version");
    const QDBusMessage reply = bus.call(get, QDBus::Block);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return reply.arguments().value(0).value<QDBusVariant>().variant().toUInt();
    const QString error = reply.errorName();
    if (error == "org.freedesktop.DBus.Error.ServiceUnknown" || error == "org.freedesktop.DBus.Error.NameHasNoOwner")
        throw base::Failure(QCoreApplication::translate("Portal", "No desktop portal answers on the session bus (org.freedesktop.portal.Desktop), so "
                                                        "Corvana cannot move the pointer on this Wayland desktop. "
                                                        "Install xdg-desktop-portal and your desktop's portal "
                                                        "(xdg-desktop-portal-gnome or xdg-desktop-portal-kde).").toStdString());
    if (error == "org.freedesktop.DBus.Error.InvalidArgs" || error == "org.freedesktop.DBus.Error.UnknownInterface" ||
        error == "org.freedesktop.DBus.Error.UnknownProperty" || error == "org.freedesktop.DBus.Error.UnknownMethod")
        throw base::Failure(QCoreApplication::translate("Portal", "The desktop portal has no RemoteDesktop interface, so it cannot let "
                                                        "Corvana move the pointer. Install your desktop's portal "
                                                        "(xdg-desktop-portal-gnome or xdg-desktop-portal-kde).").toStdString());
    failPortalCall(reply, QCoreApplication::translate("Portal", "while asking for its RemoteDesktop version").toStdString());
}

QString readToken(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

void writeToken(const QString& path, const QString& token) {
    if (token.isEmpty()) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Unbuffered, so a full disk is reported instead of an empty file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(token.toUtf8()) < 0 || !file.commit())
        throw base::Failure(QCoreApplication::translate("Portal", "Cannot save the desktop's permission in %1: %2")
                                .arg(path, file.errorString())
                                .toStdString());
}

}  // namespace

PortalMouse::PortalMouse(int screenWidth, int screenHeight, PortalSetup setup)
    : setup_(std::move(setup)), watch_(std::make_unique<SessionWatch>()) {
    try {
        open(screenWidth, screenHeight);
    } catch (...) {
        closeQuietly();
        throw;
    }
}

PortalMouse::~PortalMouse() {
    if (held_ && !watch_->closed && watch_->failure.empty() && !session_.isEmpty()) {
        try {
            button(false);
        } catch (const base::Failure&) {
            // The session is gone, and the button with it.
        }
    }
    closeQuietly();
}

void PortalMouse::open(int screenWidth, int screenHeight) {
    QDBusConnection& bus = setup_.bus;
    if (!bus.isConnected())
        throw base::Failure(QCoreApplication::translate("Portal", "There is no D-Bus session bus, so the desktop portal cannot be asked "
                                                        "to move the pointer.").toStdString());
    const uint version = remoteDesktopVersion(bus);

    // The session's path is made from this token: one per run of the process.
    static int sessions = 0;
    const QVariantMap sessionOptions{{"session_handle_token", QString("corvana%1").arg(++sessions)}};
    const QVariantMap created = askPortal(bus, remoteDesktopInterface, "CreateSession", {}, sessionOptions,
                                          setup_.stepTimeout,
                                          QCoreApplication::translate("Portal", "while creating the remote-control session").toStdString());
    session_ = sessionHandle(created.value("session_handle"));
    if (session_.isEmpty())
        throw base::Failure(QCoreApplication::translate("Portal", "The desktop portal created a remote-control session but did not say which.").toStdString());
    bus.connect(portalService, session_, sessionInterface, "Closed", watch_.get(),
                SLOT(sessionClosed(QVariantMap)));
    const QDBusObjectPath session(session_);

    // 1.16 refuses persistence on the screen of a remote-desktop session;
    // from version 2 on it belongs to the devices.
    QVariantMap deviceOptions{{"types", pointerDevice}};
    const bool persisting = version >= persistingVersion;
    if (persisting) {
        deviceOptions["persist_mode"] = persistUntilRevoked;
        const QString token = readToken(setup_.restoreTokenFile);
        if (!token.isEmpty()) deviceOptions["restore_token"] = token;
    }
    askPortal(bus, remoteDesktopInterface, "SelectDevices", {QVariant::fromValue(session)}, deviceOptions,
              setup_.stepTimeout,
              QCoreApplication::translate("Portal", "while choosing the pointer to control").toStdString());
    // Absolute motion is relative to a shared screen.
    askPortal(bus, screenCastInterface, "SelectSources", {QVariant::fromValue(session)},
              {{"types", monitorSource}, {"multiple", false}}, setup_.stepTimeout,
              QCoreApplication::translate("Portal", "while choosing the screen").toStdString());
    const QVariantMap started = askPortal(bus, remoteDesktopInterface, "Start", {QVariant::fromValue(session), ""},
                                          {}, setup_.answerTimeout,
                                          QCoreApplication::translate("Portal", "while asking you to allow control of the pointer").toStdString());
    if (watch_->closed) throw base::Failure(QCoreApplication::translate("Portal", closedText).toStdString());
    if (!(started.value("devices").toUInt() & pointerDevice))
        throw base::Failure(QCoreApplication::translate("Portal", "The desktop allowed no control of the pointer, so Corvana cannot move it.").toStdString());
    SharedScreen screen;
    if (!firstStream(started.value("streams"), screen))
        throw base::Failure(QCoreApplication::translate("Portal", "The desktop shared no screen, and the pointer cannot be placed without one.").toStdString());
    if (persisting && !setup_.restoreTokenFile.isEmpty())
        writeToken(setup_.restoreTokenFile, started.value("restore_token").toString());

    stream_ = screen.node;
    // Without a reported size the screen is taken at the tracking
    // resolution, which holds at a desktop scale of 1.
    if (screen.width > 0 && screen.height > 0 && screenWidth > 0 && screenHeight > 0) {
        scaleX_ = static_cast<double>(screen.width) / screenWidth;
        scaleY_ = static_cast<double>(screen.height) / screenHeight;
    }
}

void PortalMouse::move(double x, double y) {
    notify("NotifyPointerMotionAbsolute", {stream_, x * scaleX_, y * scaleY_});
}

void PortalMouse::press() { button(true); }

void PortalMouse::release() { button(false); }

void PortalMouse::drag(double fromX, double fromY, double toX, double toY) {
    move(fromX, fromY);
    press();
    move(toX, toY);
    release();
}

// Only changes of the button go out: a compositor's virtual device counts
// presses, and drag mode presses again in every frame.
void PortalMouse::button(bool down) {
    failIfEnded();
    if (down == held_) return;
    notify("NotifyPointerButton", {leftButton, uint(down ? 1 : 0)});
    held_ = down;
}

void PortalMouse::failIfEnded() const {
    // A refusal after the desktop closed the session says less than the
    // closing itself.
    if (watch_->closed) throw base::Failure(QCoreApplication::translate("Portal", closedText).toStdString());
    if (!watch_->failure.empty()) throw base::Failure(watch_->failure);
}

void PortalMouse::notify(const char* method, QVariantList arguments) {
    failIfEnded();
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, remoteDesktopInterface, method);
    arguments.prepend(QVariantMap());
    arguments.prepend(QVariant::fromValue(QDBusObjectPath(session_)));
    call.setArguments(arguments);
    // Only failures need an answer; a portal that stops answering at all
    // fails by the timeout.
    if (!setup_.bus.callWithCallback(call, watch_.get(), nullptr, SLOT(callFailed(QDBusError)),
                                     static_cast<int>(setup_.stepTimeout.count())))
        failPortalCall(QDBusMessage::createError(setup_.bus.lastError()), QCoreApplication::translate("Portal", "while moving the pointer").toStdString());
}

void PortalMouse::closeQuietly() {
    if (session_.isEmpty()) return;
    setup_.bus.disconnect(portalService, session_, sessionInterface, "Closed", watch_.get(),
                          SLOT(sessionClosed(QVariantMap)));
    if (!watch_->closed)
        setup_.bus.call(QDBusMessage::createMethodCall(portalService, session_, sessionInterface, "Close"),
                        QDBus::Block, static_cast<int>(setup_.stepTimeout.count()));
    session_.clear();
}

}  // namespace platform
