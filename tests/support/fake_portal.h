// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include <QDBusConnection>
#include <QSize>
#include <QString>
#include <QThread>
#include <QVariantList>

// One call the fake portal received, arguments as they came off the bus.
struct PortalCall {
    QString path;
    QString member;
    QVariantList args;
};

// How the fake portal behaves; set before start().
struct FakePortalBehaviour {
    uint version = 1;  // of RemoteDesktop; 1 as in xdg-desktop-portal 1.16
    bool remoteDesktop = true;
    bool sessionHandleAsString = true;  // as 1.16 sends it
    QString refuseAt;                   // the method whose request is answered with refusal
    uint refusal = 1;                   // 1 the user cancelled, 2 ended otherwise
    QString unansweredAt;               // the method whose request the user never answers
    uint streamNode = 44;
    QSize streamSize{1280, 720};        // the monitor's logical size
    QString grantedToken;               // restore_token in Start's results from version 2 on
    bool globalShortcuts = false;       // GlobalShortcuts offered too, as KDE Plasma's portal does
};

class FakePortalObject;

// org.freedesktop.portal.Desktop on a private bus, serving RemoteDesktop,
// ScreenCast, GlobalShortcuts if asked, and their Request and Session objects
// from a thread of its own, so the program under test may block on its
// calls. Records every call.
class FakePortal {
public:
    FakePortal(const QString& busAddress, FakePortalBehaviour behaviour = {});
    ~FakePortal();
    FakePortal(const FakePortal&) = delete;
    FakePortal& operator=(const FakePortal&) = delete;

    std::vector<PortalCall> calls() const;
    // The desktop ends the session, as when the user stops sharing.
    void closeSession();
    // From now on every pointer call is answered with an error while the
    // session stays open, as a portal in trouble may do.
    void refusePointerCalls();
    // The portal leaves the bus, as when it crashes.
    void vanish();
    bool sessionOpen() const;
    // The user presses the shortcut bound as `id` in the shortcuts session.
    void activateShortcut(const QString& id);
    bool shortcutSessionOpen() const;

private:
    QString connectionName_;
    QThread thread_;
    std::unique_ptr<FakePortalObject> object_;
};
