// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include "platform/mouse.h"

namespace platform {

class SessionWatch;

// Where the portal mouse talks and how long it waits.
struct PortalSetup {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Where the desktop's permission is kept, where the portal can persist
    // it; empty: it is not kept.
    QString restoreTokenFile;
    // The desktop asks the user at Start; the other steps answer at once.
    std::chrono::milliseconds answerTimeout = std::chrono::minutes(2);
    std::chrono::milliseconds stepTimeout = std::chrono::seconds(10);
};

// The pointer of a Wayland desktop, driven through the RemoteDesktop portal.
// One object is one remote-control session, opened by open() (the desktop
// asks the user to share a screen and allow control); the destructor lets go
// of the button and closes it. Positions arrive in screen pixels of
// screenWidth x screenHeight and are stretched onto the shared screen's
// logical size. Every failure mid-run is a base::Failure that says which.
//
// Pointer calls go out without waiting for their answers, in order: a busy
// session bus must not hold up the frame. A call the portal refuses, like a
// session the desktop closed, is reported by the next pointer call.
class PortalMouse : public Mouse {
public:
    using Opened = std::function<void(std::shared_ptr<PortalMouse> mouse)>;
    using Failed = std::function<void(const std::string& why)>;

    // Asks the portal step by step through the event loop, and hands over
    // the mouse, or what to tell the user, to one of the callbacks, never
    // before open() returns. A session the portal did create is closed
    // before `failed` is called. When `owner` goes first, the opening is
    // dropped, its session closed, and neither is called.
    static void open(int screenWidth, int screenHeight, PortalSetup setup, QObject* owner, Opened opened,
                     Failed failed);

    ~PortalMouse() override;
    PortalMouse(const PortalMouse&) = delete;
    PortalMouse& operator=(const PortalMouse&) = delete;

    void move(double x, double y) override;
    void press() override;
    void release() override;
    void drag(double fromX, double fromY, double toX, double toY) override;
    void click(Button button) override;

private:
    class Opening;
    explicit PortalMouse(PortalSetup setup);
    void button(bool down);
    void notify(const char* method, QVariantList arguments);
    void failIfEnded() const;
    void closeQuietly();

    PortalSetup setup_;
    QString session_;
    std::unique_ptr<SessionWatch> watch_;
    uint stream_ = 0;
    double scaleX_ = 1, scaleY_ = 1;
    bool held_ = false;
};

}  // namespace platform
