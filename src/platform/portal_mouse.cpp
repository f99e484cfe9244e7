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
#include <QTimer>

#include "platform/portal_request.h"
#include "base/failure.h"

namespace platform {
namespace {

// Device and source bits, and the evdev code of the left button.
constexpr uint pointerDevice = 2;
constexpr uint monitorSource = 1;
constexpr int leftButton = 272;

// The evdev code of a button (BTN_LEFT, BTN_RIGHT, BTN_MIDDLE).
int evdevCode(Button button) {
    // The evdev order differs from X's: left, middle and right are 1, 2, 3 there but 272, 274, 273
    // here, so the code cannot be had by adding an offset.
    switch (button) {
        case Button::left: return leftButton;
        case Button::right: return 273;
        case Button::middle: return 274;
    }
    return leftButton;
}
// Persistence of the permission arrived with version 2 of RemoteDesktop.
constexpr uint persistingVersion = 2;
constexpr uint persistUntilRevoked = 2;

// Only marked for translation here; started() and failIfEnded() translate it when they throw, by
// the translator installed at that time.
const char* const closedText = QT_TRANSLATE_NOOP(
    "Portal", "The desktop closed Corvana's remote-control session, so the pointer cannot be moved any more.");

// The description calls it an object path; xdg-desktop-portal 1.16 sends a
// plain string.
QString sessionHandle(const QVariant& value) {
    if (value.userType() == qMetaTypeId<QDBusObjectPath>()) return value.value<QDBusObjectPath>().path();
    // A missing value gives an empty string, which selectDevices() reports as a session without a
    // name.
    return value.toString();
}

struct SharedScreen {
    uint node = 0;
    int width = 0, height = 0;  // logical size; 0 when the portal does not tell
};

// streams is a(ua{sv}); each size is (ii).
bool firstStream(const QVariant& streams, SharedScreen& screen) {
    // Nested D-Bus containers arrive still packed in a QDBusArgument; a reply without streams has
    // another type and counts as no screen.
    if (streams.userType() != qMetaTypeId<QDBusArgument>()) return false;
    const QDBusArgument list = streams.value<QDBusArgument>();
    list.beginArray();
    if (list.atEnd()) return false;
    QVariantMap properties;
    list.beginStructure();
    list >> screen.node >> properties;
    list.endStructure();
    // The size is packed once more inside the properties. Without it width and height stay 0, and
    // started() leaves the scale alone.
    const QVariant size = properties.value("size");
    if (size.userType() == qMetaTypeId<QDBusArgument>()) {
        const QDBusArgument pair = size.value<QDBusArgument>();
        pair.beginStructure();
        pair >> screen.width >> screen.height;
        pair.endStructure();
    }
    return true;
}

// Also the first test of whether a portal is there at all: the error name tells a missing service
// from a missing interface, and each gets its own advice. The call blocks until the reply.
uint remoteDesktopVersion(QDBusConnection& bus) {
    QDBusMessage get = QDBusMessage::createMethodCall(portalService, portalPath, "org.freedesktop.DBus.Properties",
                                                      "Get");
    get << QString(remoteDesktopInterface) << QString("version");
    const QDBusMessage reply = bus.call(get, QDBus::Block);
    // A reply without a usable number reads as version 0, which is below persistingVersion, so no
    // lasting permission is asked for.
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

// Returns an empty token for a missing or unreadable file, or an empty path; selectDevices() then
// sends none. Trimming drops a trailing newline.
QString readToken(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

void writeToken(const QString& path, const QString& token) {
    // A restore token serves for one restore only, so when the portal returns no new one the
    // stored one is removed.
    if (token.isEmpty()) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Writes to a temporary file that commit() renames into place, so a failed write leaves the
    // former token as it was.
    QSaveFile file(path);
    // Unbuffered, so a full disk is reported instead of an empty file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(token.toUtf8()) < 0 || !file.commit())
        throw base::Failure(QCoreApplication::translate("Portal", "Cannot save the desktop's permission in %1: %2")
                                .arg(path, file.errorString())
                                .toStdString());
}

}  // namespace

// Makes a mouse without a session. Until the opening has filled in session_, there is nothing for
// closeQuietly() to close.
PortalMouse::PortalMouse(PortalSetup setup) : setup_(std::move(setup)), watch_(std::make_unique<SessionWatch>()) {}

PortalMouse::~PortalMouse() {
    // The button is let go only while the session still works; after a closing or a refused call,
    // button() would only throw.
    if (held_ && !watch_->closed && watch_->failure.empty() && !session_.isEmpty()) {
        // An exception leaving a destructor would end the program.
        try {
            button(false);
        } catch (const base::Failure&) {
            // The session is gone, and the button with it.
        }
    }
    // Last, because the release above needs the session path that this clears.
    closeQuietly();
}

// The steps of one opening, each started when the portal answered the one
// before. The requests in flight hold it; when the last is gone without an
// answer (the owner went), the half-opened mouse closes its session.
class PortalMouse::Opening : public std::enable_shared_from_this<Opening> {
public:
    Opening(int screenWidth, int screenHeight, PortalSetup setup, QObject* owner, Opened opened, Failed failed)
        : mouse_(new PortalMouse(std::move(setup))),
          screenWidth_(screenWidth),
          screenHeight_(screenHeight),
          owner_(owner),
          opened_(std::move(opened)),
          failed_(std::move(failed)) {}

    // The opening must already be owned by a shared_ptr, because ask() calls shared_from_this().
    // From here the steps run in order: createSession, selectDevices, selectSources, start,
    // started.
    void begin() {
        attempt([this] { createSession(); });
    }

private:
    using Next = void (Opening::*)(const QVariantMap& results);

    // The steps report trouble by throwing base::Failure. They run from the event loop, where no
    // caller could catch it, so it is turned into the failed callback here.
    void attempt(const std::function<void()>& step) {
        try {
            step();
        } catch (const base::Failure& failure) {
            fail(failure.what());
        }
    }

    // Dropping the mouse first closes a session already created before the owner hears of the
    // failure, so the owner may begin another opening from inside the callback.
    void fail(const std::string& why) {
        const Failed told = std::move(failed_);
        mouse_.reset();
        told(why);
    }

    // Sends one portal request and names the step that takes its answer. Both connections hold a
    // shared_ptr to this opening, which keeps it alive while the portal or the user takes time.
    void ask(const char* interface, const char* method, QVariantList arguments, QVariantMap options,
             std::chrono::milliseconds timeout, std::string step, Next next) {
        auto* request = new PortalRequest(mouse_->setup_.bus, interface, method, std::move(arguments),
                                          std::move(options), timeout, std::move(step), owner_);
        const std::shared_ptr<Opening> self = shared_from_this();
        // The request is also the context object, so its destruction drops the connection and with
        // it this hold on the opening.
        QObject::connect(request, &PortalRequest::answered, request, [self, request, next](const QVariantMap& r) {
            // The request is still emitting its signal, so it may only be deleted once control is
            // back in the event loop.
            request->deleteLater();
            self->attempt([&] { ((*self).*next)(r); });
        });
        QObject::connect(request, &PortalRequest::failed, request, [self, request](const QString& why) {
            request->deleteLater();
            self->fail(why.toStdString());
        });
    }

    void createSession() {
        QDBusConnection& bus = mouse_->setup_.bus;
        if (!bus.isConnected())
            throw base::Failure(QCoreApplication::translate("Portal", "There is no D-Bus session bus, so the desktop portal cannot be "
                                                            "asked to move the pointer.").toStdString());
        version_ = remoteDesktopVersion(bus);
        // The session's path is made from this token: one per run of the process.
        static int sessions = 0;
        // The first opening sends corvana1, the second corvana2.
        const QVariantMap sessionOptions{{"session_handle_token", QString("corvana%1").arg(++sessions)}};
        ask(remoteDesktopInterface, "CreateSession", {}, sessionOptions, mouse_->setup_.stepTimeout,
            QCoreApplication::translate("Portal", "while creating the remote-control session").toStdString(), &Opening::selectDevices);
    }

    void selectDevices(const QVariantMap& created) {
        PortalMouse& mouse = *mouse_;
        // Stored at once: from here on, a failure in any later step closes the session through the
        // mouse's destructor.
        mouse.session_ = sessionHandle(created.value("session_handle"));
        if (mouse.session_.isEmpty())
            throw base::Failure(QCoreApplication::translate("Portal", "The desktop portal created a remote-control session but did "
                                                            "not say which.").toStdString());
        // Listening starts before the user is asked, so a session closed while the question is
        // open is noted in the watch, and started() sees it.
        mouse.setup_.bus.connect(portalService, mouse.session_, sessionInterface, "Closed", mouse.watch_.get(),
                                 SLOT(sessionClosed(QVariantMap)));
        // 1.16 refuses persistence on the screen of a remote-desktop session;
        // from version 2 on it belongs to the devices.
        QVariantMap deviceOptions{{"types", pointerDevice}};
        persisting_ = version_ >= persistingVersion;
        if (persisting_) {
            deviceOptions["persist_mode"] = persistUntilRevoked;
            const QString token = readToken(mouse.setup_.restoreTokenFile);
            // Left out when there is none, as on a first run.
            if (!token.isEmpty()) deviceOptions["restore_token"] = token;
        }
        ask(remoteDesktopInterface, "SelectDevices", {session()}, deviceOptions, mouse.setup_.stepTimeout,
            QCoreApplication::translate("Portal", "while choosing the pointer to control").toStdString(), &Opening::selectSources);
    }

    // Absolute motion is relative to a shared screen.
    void selectSources(const QVariantMap&) {
        // One monitor is asked for, which fits firstStream() reading just the first entry.
        ask(screenCastInterface, "SelectSources", {session()}, {{"types", monitorSource}, {"multiple", false}},
            mouse_->setup_.stepTimeout, QCoreApplication::translate("Portal", "while choosing the screen").toStdString(), &Opening::start);
    }

    void start(const QVariantMap&) {
        // This step waits for a person to answer, hence answerTimeout in place of stepTimeout.
        ask(remoteDesktopInterface, "Start", {session(), ""}, {}, mouse_->setup_.answerTimeout,
            QCoreApplication::translate("Portal", "while asking you to allow control of the pointer").toStdString(), &Opening::started);
    }

    void started(const QVariantMap& started) {
        PortalMouse& mouse = *mouse_;
        if (mouse.watch_->closed) throw base::Failure(QCoreApplication::translate("Portal", closedText).toStdString());
        // The granted devices are a bit mask: 3 & 2 is 2 and passes, 1 & 2 is 0 and fails. A
        // missing value reads as 0 and fails too.
        if (!(started.value("devices").toUInt() & pointerDevice))
            throw base::Failure(QCoreApplication::translate("Portal", "The desktop allowed no control of the pointer, so Corvana cannot "
                                                            "move it.").toStdString());
        SharedScreen screen;
        if (!firstStream(started.value("streams"), screen))
            throw base::Failure(QCoreApplication::translate("Portal", "The desktop shared no screen, and the pointer cannot be placed "
                                                            "without one.").toStdString());
        // Called even when the answer holds no token, since writeToken() then removes the old
        // file.
        if (persisting_ && !mouse.setup_.restoreTokenFile.isEmpty())
            writeToken(mouse.setup_.restoreTokenFile, started.value("restore_token").toString());

        mouse.stream_ = screen.node;
        // Without a reported size the screen is taken at the tracking
        // resolution, which holds at a desktop scale of 1.
        if (screen.width > 0 && screen.height > 0 && screenWidth_ > 0 && screenHeight_ > 0) {
            // With a logical width of 1920 and a tracking width of 3840 the factor is 0.5, so x =
            // 3000 is sent as 1500. Without the cast, integer division would make it 0.
            mouse.scaleX_ = static_cast<double>(screen.width) / screenWidth_;
            mouse.scaleY_ = static_cast<double>(screen.height) / screenHeight_;
        }
        // By now the session, stream and scale are all set, so the receiver can move the pointer
        // at once. The session closes when the last owner of the mouse lets go.
        const Opened told = std::move(opened_);
        told(std::move(mouse_));
    }

    // The portal expects the type object path for the session; a plain string would not match the
    // method's signature. Usable only after selectDevices() has stored the path.
    QVariant session() const { return QVariant::fromValue(QDBusObjectPath(mouse_->session_)); }

    std::shared_ptr<PortalMouse> mouse_;
    int screenWidth_, screenHeight_;
    QObject* owner_;
    Opened opened_;
    Failed failed_;
    uint version_ = 0;
    bool persisting_ = false;
};

// Returns before anything is asked: begin() runs from the owner's event loop, so neither callback
// is called from inside this function. If the owner is destroyed before that, the timer goes with
// it and the opening ends unheard.
void PortalMouse::open(int screenWidth, int screenHeight, PortalSetup setup, QObject* owner, Opened opened,
                       Failed failed) {
    auto opening = std::make_shared<Opening>(screenWidth, screenHeight, std::move(setup), owner, std::move(opened),
                                             std::move(failed));
    QTimer::singleShot(0, owner, [opening] { opening->begin(); });
}

// Takes positions at the tracking resolution and scales them to the logical size of the shared
// screen that stream_ names.
void PortalMouse::move(double x, double y) {
    notify("NotifyPointerMotionAbsolute", {stream_, x * scaleX_, y * scaleY_});
}

void PortalMouse::press() { button(true); }

void PortalMouse::release() { button(false); }

// With the button already down, the first move drags as well and press() sends nothing.
void PortalMouse::drag(double fromX, double fromY, double toX, double toY) {
    move(fromX, fromY);
    press();
    move(toX, toY);
    release();
}

void PortalMouse::click(Button which) {
    if (which == Button::left) {
        // Without this, a button already held would make press() do nothing, and no new click
        // would start. With the button up it sends nothing itself.
        release();
        press();
        release();
        return;
    }
    failIfEnded();
    // Sent past button(), because held_ follows the left button alone.
    notify("NotifyPointerButton", {evdevCode(which), uint(1)});
    notify("NotifyPointerButton", {evdevCode(which), uint(0)});
}

// Only changes of the button go out: a compositor's virtual device counts
// presses, and drag mode presses again in every frame.
void PortalMouse::button(bool down) {
    // Comes before the comparison, so a repeated press in drag mode still reports an ended session
    // although it would send nothing.
    failIfEnded();
    if (down == held_) return;
    notify("NotifyPointerButton", {leftButton, uint(down ? 1 : 0)});
    // Set only after notify() returned: if that throws, held_ keeps the state last sent.
    held_ = down;
}

// Answers to notify() arrive later, through the event loop, so a refused call shows up here, at
// the next use of the mouse.
void PortalMouse::failIfEnded() const {
    // A refusal after the desktop closed the session says less than the
    // closing itself.
    if (watch_->closed) throw base::Failure(QCoreApplication::translate("Portal", closedText).toStdString());
    if (!watch_->failure.empty()) throw base::Failure(watch_->failure);
}

// Does not wait for the portal, which keeps pointer motion from stalling on it. Errors go to
// watch_, which failIfEnded() reads.
void PortalMouse::notify(const char* method, QVariantList arguments) {
    failIfEnded();
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, remoteDesktopInterface, method);
    // Prepended in reverse, so the call reads session, options, then the arguments: for a left
    // press, the session path, an empty map, 272 and 1.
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
    // Disconnected first, so that nothing following from our own Close is taken for the desktop
    // ending the session.
    setup_.bus.disconnect(portalService, session_, sessionInterface, "Closed", watch_.get(),
                          SLOT(sessionClosed(QVariantMap)));
    // Waits for at most stepTimeout and ignores the reply, since the destructor has nobody to
    // report an error to.
    if (!watch_->closed)
        setup_.bus.call(QDBusMessage::createMethodCall(portalService, session_, sessionInterface, "Close"),
                        QDBus::Block, static_cast<int>(setup_.stepTimeout.count()));
    // Makes a second call return at once.
    session_.clear();
}

}  // namespace platform
