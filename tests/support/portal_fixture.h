// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDBusMessage>
#include <QDBusObjectPath>

#include "support/tracking_fixture.h"
#include "platform/portal_mouse.h"
#include "platform/portal_request.h"
#include "support/opened_portal_mouse.h"
#include "support/fake_portal.h"
#include "support/highgui_window.h"
#include "support/private_bus.h"
#include "support/synthetic_video.h"

// What the portal was last told after a frame: where the pointer is, in the
// stream's coordinates, and whether the left button is down.
struct PortalPointer {
    double x = 0, y = 0;
    bool leftDown = false;
};

// The pointer calls among everything the portal received.
inline std::vector<PortalCall> pointerCalls(const std::vector<PortalCall>& calls) {
    std::vector<PortalCall> pointer;
    for (const PortalCall& call : calls)
        if (call.member.startsWith("NotifyPointer")) pointer.push_back(call);
    return pointer;
}

inline PortalPointer portalPointer(const std::vector<PortalCall>& calls) {
    PortalPointer now;
    for (const PortalCall& call : pointerCalls(calls)) {
        if (call.member == "NotifyPointerMotionAbsolute") {
            now.x = call.args.value(3).toDouble();
            now.y = call.args.value(4).toDouble();
        } else {
            now.leftDown = call.args.value(3).toUInt() == 1;
        }
    }
    return now;
}

inline std::vector<cv::Mat> lightPictures(const std::vector<std::optional<cv::Point>>& lights) {
    std::vector<cv::Mat> frames;
    for (const auto& light : lights) frames.push_back(lightPicture(pictureSize, light));
    return frames;
}

// Tracking with a fake portal on a private session bus. The fake's stream is
// 1280 x 720, two thirds of the 1920 x 1080 screen, as on a desktop scaled
// by 1.5.
class PortalTracking : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        bus = std::make_unique<PrivateBus>();
    }
    void TearDown() override {
        useXTestMouse();
        portal.reset();
        bus.reset();
        TrackingFixture::TearDown();
    }

    void startPortal(FakePortalBehaviour behaviour = {}) {
        portal.reset();  // one portal on the bus at a time
        portal = std::make_unique<FakePortal>(bus->address(), behaviour);
    }

    platform::PortalSetup setup() {
        platform::PortalSetup s;
        s.bus = bus->connect("corvana");
        s.restoreTokenFile = QString::fromStdString(dir.path()) + "/config/corvana/portal-restore-token";
        s.answerTimeout = std::chrono::seconds(5);
        s.stepTimeout = std::chrono::seconds(5);
        return s;
    }

    // As the launcher does for a run on Wayland: runs from the window work
    // with the portal's mouse.
    void usePortalMouse() {
        const platform::PortalSetup s = setup();
        mouseBus = s.bus;
        root->devices().mouse = openedPortalMouse(1920, 1080, s);
    }

    // Drops the portal's mouse, which closes its session.
    void useXTestMouse() { root->devices().mouse = platform::xtestMouse(); }

    // Every call the portal received, the pointer calls still on their way
    // included: they go out without waiting, and a call that does wait, on
    // the same connection, is answered only after the portal took them all.
    std::vector<PortalCall> sentCalls() {
        QDBusMessage question = QDBusMessage::createMethodCall(platform::portalService, platform::portalPath,
                                                               "org.freedesktop.DBus.Properties", "Get");
        question << QString(platform::remoteDesktopInterface) << QString("version");
        mouseBus.call(question);
        std::vector<PortalCall> calls = portal->calls();
        calls.pop_back();  // the question itself
        return calls;
    }

    std::unique_ptr<PrivateBus> bus;
    std::unique_ptr<FakePortal> portal;
    QDBusConnection mouseBus{QString()};
};
