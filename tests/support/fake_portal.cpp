// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_portal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>

namespace {

// Plays the desktop portal on a D-Bus connection so that a test can steer and inspect it. Calls to
// the desktop path and the paths below it reach one virtual object, which records them and answers
// from its behaviour settings and session state. Session setup calls get a Request path as their
// reply and the outcome in a Response signal after it; pointer calls need the session that
// CreateSession made. The object answers on its own thread while the test calls in from another,
// so one mutex guards the shared state.
struct StreamSize {
    int width = 0, height = 0;
};
struct Stream {
    uint node = 0;
    QVariantMap properties;
};

}  // namespace

Q_DECLARE_METATYPE(StreamSize)
Q_DECLARE_METATYPE(Stream)
Q_DECLARE_METATYPE(QList<Stream>)

namespace {

// Goes out as the D-Bus structure (ii); the reading operator has to take the fields in the same
// order.
QDBusArgument& operator<<(QDBusArgument& out, const StreamSize& size) {
    out.beginStructure();
    out << size.width << size.height;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, StreamSize& size) {
    in.beginStructure();
    in >> size.width >> size.height;
    in.endStructure();
    return in;
}
// Goes out as (ua{sv}), so a list of streams has the signature a(ua{sv}).
QDBusArgument& operator<<(QDBusArgument& out, const Stream& stream) {
    out.beginStructure();
    out << stream.node << stream.properties;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, Stream& stream) {
    in.beginStructure();
    in >> stream.node >> stream.properties;
    in.endStructure();
    return in;
}

const QString desktopPath = "/org/freedesktop/portal/desktop";
const QString remoteDesktop = "org.freedesktop.portal.RemoteDesktop";
const QString globalShortcuts = "org.freedesktop.portal.GlobalShortcuts";

// Turns the caller's unique bus name into a path element: ":1.42" loses its colon and becomes
// "1_42", since object paths allow no dots.
QString senderPart(const QDBusMessage& message) {
    QString sender = message.service().mid(1);
    return sender.replace('.', '_');
}

// Vardicts come off the bus still marshalled.
QVariantList plain(QVariantList args) {
    // Arguments of other marshalled types, such as an array of structures, stay QDBusArguments.
    for (QVariant& arg : args)
        if (arg.userType() == qMetaTypeId<QDBusArgument>() && arg.value<QDBusArgument>().currentSignature() == "a{sv}")
            arg = qdbus_cast<QVariantMap>(arg.value<QDBusArgument>());
    return args;
}

}  // namespace

class FakePortalObject : public QDBusVirtualObject {
public:
    FakePortalObject(QDBusConnection bus, FakePortalBehaviour behaviour)
        : bus_(std::move(bus)), behaviour_(std::move(behaviour)) {}

    QString introspect(const QString&) const override { return {}; }

    // Holds the mutex until the answer is sent, so the private helpers called from here must not
    // lock it again: std::mutex is not recursive. Each branch returns true, which tells Qt that
    // the call is dealt with; on false Qt would send an error of its own.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before any check, so refused calls show up in calls() too.
        calls_.push_back({message.path(), message.member(), plain(message.arguments())});
        const QString interface = message.interface();
        // Comes before the two switches because the portal interface is an argument here, not
        // message.interface(); properties() looks at the switches itself.
        if (interface == "org.freedesktop.DBus.Properties") return properties(message);
        if (!behaviour_.remoteDesktop && interface == remoteDesktop) return fail(message, "UnknownMethod");
        if (!behaviour_.globalShortcuts && interface == globalShortcuts) return fail(message, "UnknownMethod");
        const QString member = message.member();
        if (member == "CreateSession" || member == "SelectDevices" || member == "SelectSources" || member == "Start" ||
            member == "BindShortcuts")
            return request(message);
        if (member.startsWith("NotifyPointer")) {
            // Without arguments the path is empty and equals session_ before CreateSession; open_
            // is still false then, so the call is refused all the same.
            const bool ours = message.arguments().value(0).value<QDBusObjectPath>().path() == session_;
            if (!ours || !open_) return fail(message, "AccessDenied");
            if (refusingPointer_) return fail(message, "Failed", "the fake refuses the pointer");
            return reply(message, {});
        }
        // session_ keeps its path, so later pointer calls fail on open_ and a second Close still
        // succeeds. No Closed signal goes out, unlike in closeSession().
        if (member == "Close" && message.path() == session_) {
            open_ = false;
            return reply(message, {});
        }
        if (member == "Close" && message.path() == shortcutSession_) {
            shortcutOpen_ = false;
            return reply(message, {});
        }
        return fail(message, "UnknownMethod");
    }

    std::vector<PortalCall> calls() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }

    bool sessionOpen() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return open_;
    }

    bool shortcutSessionOpen() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return shortcutOpen_;
    }

    // Sends the signal without checking id or shortcutOpen_. The shortcuts session must have been
    // created first, because its path is the signal's first argument.
    void activateShortcut(const QString& id) {
        std::lock_guard<std::mutex> lock(mutex_);
        QDBusMessage activated = QDBusMessage::createSignal(desktopPath, globalShortcuts, "Activated");
        activated << QVariant::fromValue(QDBusObjectPath(shortcutSession_)) << id << qulonglong(0) << QVariantMap();
        bus_.send(activated);
    }

    void refusePointerCalls() {
        std::lock_guard<std::mutex> lock(mutex_);
        refusingPointer_ = true;
    }

    void closeSession() {
        std::lock_guard<std::mutex> lock(mutex_);
        // A session that is not open sends nothing, so calling this twice gives one Closed signal.
        if (!open_) return;
        open_ = false;
        QDBusMessage closed = QDBusMessage::createSignal(session_, "org.freedesktop.portal.Session", "Closed");
        closed << QVariantMap();
        bus_.send(closed);
    }

private:
    bool reply(const QDBusMessage& message, const QVariantList& values) {
        bus_.send(message.createReply(values));
        return true;
    }

    bool fail(const QDBusMessage& message, const QString& error, const QString& text = "refused by the fake") {
        bus_.send(message.createErrorReply("org.freedesktop.DBus.Error." + error, text));
        return true;
    }

    bool properties(const QDBusMessage& message) {
        const QString interface = message.arguments().value(0).toString();
        const bool version = message.member() == "Get" && message.arguments().value(1).toString() == "version";
        // Get returns a D-Bus variant, hence the QDBusVariant; a bare uint would go out with the
        // signature u instead of v. An interface switched off falls through to the error.
        if (version && behaviour_.remoteDesktop && interface == remoteDesktop)
            return reply(message, {QVariant::fromValue(QDBusVariant(behaviour_.version))});
        if (version && behaviour_.globalShortcuts && interface == globalShortcuts)
            return reply(message, {QVariant::fromValue(QDBusVariant(1u))});
        return fail(message, "InvalidArgs", "No such interface");
    }

    // Answers at once, then gives the result on the Request object, as the
    // portal does once the user has decided.
    bool request(const QDBusMessage& message) {
        const QString member = message.member();
        // The options come last in all five methods, whatever stands before them. Without plain()
        // they would still be marshalled and toMap() would give an empty map.
        const QVariantMap options = plain(message.arguments()).last().toMap();
        // For sender ":1.42" and handle_token "t7" the path ends in /request/1_42/t7, which the
        // caller can work out and listen on before it calls.
        const QString requestPath =
            desktopPath + "/request/" + senderPart(message) + "/" + options.value("handle_token").toString();
        if (member == "SelectSources" && (options.contains("persist_mode") || options.contains("restore_token")))
            return fail(message, "InvalidArgs", "Remote desktop sessions cannot persist");
        // Each interface has its own session, so a RemoteDesktop handle is refused in
        // BindShortcuts. CreateSession is exempt below because its first argument is the options,
        // not a handle.
        const QString& session = message.interface() == globalShortcuts ? shortcutSession_ : session_;
        if (member != "CreateSession" && message.arguments().value(0).value<QDBusObjectPath>().path() != session)
            return fail(message, "AccessDenied", "Invalid session");
        reply(message, {QVariant::fromValue(QDBusObjectPath(requestPath))});
        // The caller already has its Request path but gets no Response, so it is left waiting.
        if (member == behaviour_.unansweredAt) return true;

        uint response = 0;
        QVariantMap results;
        // A refusal leaves the results empty and skips the work: refused at CreateSession, no
        // session comes into being.
        if (member == behaviour_.refuseAt)
            response = behaviour_.refusal;
        else if (member == "CreateSession")
            results["session_handle"] = createSession(message, options);
        else if (member == "Start")
            results = started();
        QDBusMessage answer = QDBusMessage::createSignal(requestPath, "org.freedesktop.portal.Request", "Response");
        answer << response << results;
        bus_.send(answer);
        return true;
    }

    // Makes the new path the current session of its interface. A second CreateSession there
    // replaces the first, whose handle is refused from then on.
    QVariant createSession(const QDBusMessage& message, const QVariantMap& options) {
        const QString path = desktopPath + "/session/" + senderPart(message) + "/" +
                             options.value("session_handle_token").toString();
        if (message.interface() == globalShortcuts) {
            shortcutSession_ = path;
            shortcutOpen_ = true;
        } else {
            session_ = path;
            open_ = true;
        }
        if (behaviour_.sessionHandleAsString) return path;
        return QVariant::fromValue(QDBusObjectPath(path));
    }

    QVariantMap started() const {
        // The sizes sit inside variants, so Qt can marshal them only once the constructor has
        // registered StreamSize.
        const QVariantMap properties{
            {"size", QVariant::fromValue(StreamSize{behaviour_.streamSize.width(), behaviour_.streamSize.height()})},
            {"position", QVariant::fromValue(StreamSize{0, 0})},
            {"source_type", 1u}};
        QVariantMap results{{"devices", 2u},
                            {"streams", QVariant::fromValue(QList<Stream>{{behaviour_.streamNode, properties}})}};
        if (behaviour_.version >= 2 && !behaviour_.grantedToken.isEmpty())
            results["restore_token"] = behaviour_.grantedToken;
        return results;
    }

    QDBusConnection bus_;
    const FakePortalBehaviour behaviour_;
    // Mutable so that the const getters can lock it; guards the members declared after it.
    mutable std::mutex mutex_;
    std::vector<PortalCall> calls_;
    QString session_;
    bool open_ = false;
    bool refusingPointer_ = false;
    QString shortcutSession_;
    bool shortcutOpen_ = false;
};

FakePortal::FakePortal(const QString& busAddress, FakePortalBehaviour behaviour) {
    static int made = 0;
    // The counter keeps the names apart: connectToBus() with a name already in use would hand back
    // the existing connection.
    connectionName_ = QString("fake-portal-%1@%2").arg(++made).arg(busAddress);
    qDBusRegisterMetaType<StreamSize>();
    qDBusRegisterMetaType<Stream>();
    qDBusRegisterMetaType<QList<Stream>>();
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, connectionName_);
    object_ = std::make_unique<FakePortalObject>(bus, std::move(behaviour));
    // SubPath also brings in calls to the session paths below, which Close needs.
    bus.registerVirtualObject(desktopPath, object_.get(), QDBusConnection::SubPath);
    object_->moveToThread(&thread_);
    thread_.start();
    // The name is taken last, so a client that sees it finds the object registered and its thread
    // started.
    bus.registerService("org.freedesktop.portal.Desktop");
}

// The order matters: the thread has to end before the object goes, or a call could still be
// running in it, and the connection is dropped by name after the object has released its copy.
FakePortal::~FakePortal() {
    vanish();
    thread_.quit();
    thread_.wait();
    object_.reset();
    QDBusConnection::disconnectFromBus(connectionName_);
}

std::vector<PortalCall> FakePortal::calls() const { return object_->calls(); }

void FakePortal::closeSession() { object_->closeSession(); }

void FakePortal::refusePointerCalls() { object_->refusePointerCalls(); }

bool FakePortal::sessionOpen() const { return object_->sessionOpen(); }

void FakePortal::activateShortcut(const QString& id) { object_->activateShortcut(id); }

bool FakePortal::shortcutSessionOpen() const { return object_->shortcutSessionOpen(); }

// object_ lives on, so calls() and the session getters still answer afterwards. The open flags
// stay as they were and no Closed signal is sent.
void FakePortal::vanish() {
    QDBusConnection bus(connectionName_);
    bus.unregisterService("org.freedesktop.portal.Desktop");
    bus.unregisterObject(desktopPath, QDBusConnection::UnregisterTree);
}
