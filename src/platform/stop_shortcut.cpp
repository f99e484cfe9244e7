// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stop_shortcut.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <chrono>
#include <iostream>

#include "platform/portal_request.h"
#include "platform/session_bus.h"

namespace {

// One entry of BindShortcuts' a(sa{sv}).
struct Shortcut {
    QString id;
    QVariantMap properties;
};

}  // namespace

// QVariant::fromValue in bind() needs both declarations, and the macro has to stand outside any
// namespace, hence the break between the two unnamed ones.
Q_DECLARE_METATYPE(Shortcut)
Q_DECLARE_METATYPE(QList<Shortcut>)

namespace {

// The order of the fields is the wire format: string first, then the map, inside one structure,
// which gives (sa{sv}).
QDBusArgument& operator<<(QDBusArgument& out, const Shortcut& shortcut) {
    out.beginStructure();
    out << shortcut.id << shortcut.properties;
    out.endStructure();
    return out;
}

// Reads the fields in the order they are written above. qDBusRegisterMetaType needs both
// directions, even though entries are only sent here.
const QDBusArgument& operator>>(const QDBusArgument& in, Shortcut& shortcut) {
    in.beginStructure();
    in >> shortcut.id >> shortcut.properties;
    in.endStructure();
    return in;
}

}  // namespace

namespace platform {

const char* const globalShortcutsInterface = "org.freedesktop.portal.GlobalShortcuts";
const char* const stopShortcutId = "stop-tracking";

namespace {

// Qt finds the connection by this name, so the destructor must drop it under the same one.
const char* const connectionName = "corvana-shortcut";
const char* const step = "binding the Stop tracking shortcut";
// Creating the session is answered at once; binding may show the user a
// dialogue first.
const std::chrono::seconds createTimeout(10);
// Long enough for a user to read and answer the dialogue.
const std::chrono::minutes bindTimeout(2);

// The counter gives each session made in this process its own token: corvana_shortcut1, then
// corvana_shortcut2.
QString nextSessionToken() {
    static int made = 0;
    return QString("corvana_shortcut%1").arg(++made);
}

}  // namespace

// Starts a chain that continues from the event loop: version answer, createSession, bind, then
// bound().
StopShortcut::StopShortcut(QObject* parent) : QObject(parent), bus_(sessionBusNow(connectionName)) {
    // Runs once per process, before the first bind() can marshal the list.
    static const bool registered = [] {
        qDBusRegisterMetaType<Shortcut>();
        qDBusRegisterMetaType<QList<Shortcut>>();
        return true;
    }();
    (void)registered;
    // A portal without the interface answers this with an error.
    QDBusMessage question =
        QDBusMessage::createMethodCall(portalService, portalPath, "org.freedesktop.DBus.Properties", "Get");
    // Only whether the call succeeds matters; the number itself is not looked at.
    question << QString(globalShortcutsInterface) << QString("version");
    // As a child of this object the watcher goes with it, so no answer arrives at a destroyed
    // object.
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(question), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &StopShortcut::versionKnown);
}

// The order matters: the pending step goes first so it cannot call back, and the connection last
// because Close is still sent over it.
StopShortcut::~StopShortcut() {
    // The QPointer is null once a finished request has been deleted, and deleting null does
    // nothing.
    delete request_.data();
    bus_.disconnect(portalService, portalPath, globalShortcutsInterface, "Activated", this,
                    SLOT(shortcutActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    // Empty when the chain ended before a session was handed out; then there is nothing to close.
    if (!session_.isEmpty())
        bus_.send(QDBusMessage::createMethodCall(portalService, session_, sessionInterface, "Close"));
    QDBusConnection::disconnectFromBus(connectionName);
}

// An error ends the chain without a message, unlike later failures, which go through giveUp.
void StopShortcut::versionKnown(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    if (!call->isError()) createSession();
}

void StopShortcut::createSession() {
    auto* request = new PortalRequest(bus_, globalShortcutsInterface, "CreateSession", {},
                                      {{"session_handle_token", nextSessionToken()}}, createTimeout, step, this);
    request_ = request;
    connect(request, &PortalRequest::answered, this, [this, request](const QVariantMap& results) {
        // Deferred because the request is still emitting this signal.
        request->deleteLater();
        bind(results);
    });
    connect(request, &PortalRequest::failed, this, [this, request](const QString& why) {
        request->deleteLater();
        giveUp(why);
    });
}

void StopShortcut::bind(const QVariantMap& created) {
    // Documented as a string; some portals send an object path.
    const QVariant handle = created.value("session_handle");
    // toString() on a variant holding a QDBusObjectPath gives an empty string, so that type is
    // unpacked by hand; both forms end up as the same path text.
    session_ = handle.userType() == qMetaTypeId<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path()
                                                                    : handle.toString();
    // Also catches an answer without the key, since an invalid variant converts to an empty
    // string.
    if (session_.isEmpty()) {
        giveUp("The desktop portal gave no session while " + QString(step) + ".");
        return;
    }
    // Listened to before the shortcut exists, so no early press is missed.
    bus_.connect(portalService, portalPath, globalShortcutsInterface, "Activated", this,
                 SLOT(shortcutActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    const QList<Shortcut> shortcuts{
        {stopShortcutId, {{"description", QCoreApplication::translate("StopShortcut", "Stop tracking")}, {"preferred_trigger", QString("ESC")}}}};
    auto* request = new PortalRequest(
        bus_, globalShortcutsInterface, "BindShortcuts",
        {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(shortcuts), QString()}, {},
        bindTimeout, step, this);
    // Replaces the CreateSession request, which its own handler has already marked for deletion.
    request_ = request;
    connect(request, &PortalRequest::answered, this, [this, request] {
        request->deleteLater();
        emit bound();
    });
    connect(request, &PortalRequest::failed, this, [this, request](const QString& why) {
        request->deleteLater();
        giveUp(why);
    });
}

// The run goes on: ESC and the tray still stop it.
void StopShortcut::giveUp(const QString& why) {
    // Only reports. A session already opened stays in session_ until the destructor closes it.
    std::cerr << "corvana: " << why.toStdString()
              << " ESC stops tracking while a Corvana window has the focus, and the tray's \"Stop tracking\" "
                 "from anywhere.\n";
}

void StopShortcut::shortcutActivated(const QDBusObjectPath& session, const QString& id, qulonglong,
                                     const QVariantMap&) {
    // Both must match, so a press for another session or another id is ignored.
    if (session.path() == session_ && id == stopShortcutId) emit activated();
}

}  // namespace platform
