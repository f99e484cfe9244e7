// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ways a Wayland run through the portal can fail, each told to the user,
// with the left button let go on every session that still exists; and the
// permission kept where the portal can persist it.
#include <QFile>
#include <QTimer>
#include <stdexcept>

#include "support/portal_fixture.h"
#include "vision/tracking_launcher.h"
#include "base/failure.h"
#include "support/scripted_camera.h"

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> members(const std::vector<PortalCall>& calls) {
    std::vector<std::string> names;
    for (const PortalCall& call : calls) names.push_back(call.member.toStdString());
    return names;
}

using PortalFailure = PortalTracking;

// Nothing of the run happens when the session cannot be had; a session the
// portal did create is closed again.
TEST_F(PortalFailure, SessionThatCannotBeOpenedSaysWhy) {
    const struct {
        const char* name;
        bool portalOnBus;
        FakePortalBehaviour behaviour;
        const char* said;
        bool sessionCreated;
    } cases[] = {
        {"no portal", false, {}, "No desktop portal answers on the session bus", false},
        {"no RemoteDesktop", true, [] { FakePortalBehaviour b; b.remoteDesktop = false; return b; }(),
         "no RemoteDesktop interface", false},
        {"user cancels", true, [] { FakePortalBehaviour b; b.refuseAt = "Start"; return b; }(),
         "The request was refused while asking you to allow control of the pointer", true},
        {"desktop ends the request", true,
         [] { FakePortalBehaviour b; b.refuseAt = "SelectDevices"; b.refusal = 2; return b; }(),
         "The desktop ended the request while choosing the pointer", true},
        {"session refused", true, [] { FakePortalBehaviour b; b.refuseAt = "CreateSession"; return b; }(),
         "refused while creating the remote-control session", false},
    };
    for (const auto& c : cases) {
        portal.reset();
        if (c.portalOnBus) startPortal(c.behaviour);
        try {
            usePortalMouse();
            ADD_FAILURE() << c.name << ": the session opened";
        } catch (const base::Failure& failure) {
            EXPECT_TRUE(contains(failure.what(), c.said)) << c.name << ": " << failure.what();
        }
        if (!portal) continue;
        const std::vector<std::string> sent = members(portal->calls());
        EXPECT_EQ(!sent.empty() && sent.back() == "Close", c.sessionCreated) << c.name;
        EXPECT_FALSE(portal->sessionOpen()) << c.name;
        EXPECT_TRUE(pointerCalls(portal->calls()).empty()) << c.name;
    }
}

TEST_F(PortalFailure, NoSessionBus) {
    platform::PortalSetup nowhere = setup();
    nowhere.bus = QDBusConnection::connectToBus(QString("unix:path=") + QString::fromStdString(dir.path()) + "/no-bus",
                                                "corvana-nowhere");
    try {
        openedPortalMouse(1920, 1080, nowhere);
        ADD_FAILURE() << "a session without a bus";
    } catch (const base::Failure& failure) {
        EXPECT_TRUE(contains(failure.what(), "There is no D-Bus session bus")) << failure.what();
    }
    QDBusConnection::disconnectFromBus("corvana-nowhere");
}

TEST_F(PortalFailure, SessionHandleIsTakenAsAStringOrAsAnObjectPath) {
    for (bool asString : {true, false}) {
        FakePortalBehaviour behaviour;
        behaviour.sessionHandleAsString = asString;
        startPortal(behaviour);
        usePortalMouse();
        root->devices().mouse->move(960, 540);
        useXTestMouse();
        const std::vector<PortalCall> pointer = pointerCalls(portal->calls());
        ASSERT_EQ(pointer.size(), 1u) << "as string: " << asString;
        EXPECT_DOUBLE_EQ(pointer[0].args.value(3).toDouble(), 640) << "as string: " << asString;
        EXPECT_DOUBLE_EQ(pointer[0].args.value(4).toDouble(), 360) << "as string: " << asString;
        EXPECT_FALSE(portal->sessionOpen()) << "as string: " << asString;
    }
}

// While the desktop's dialog is up, the program's own events go on; the
// wait ends with the portal's leaving, or after the timeout, with the
// request withdrawn.
TEST_F(PortalFailure, UnansweredRequestEndsByTimeoutOrWhenThePortalLeaves) {
    for (bool portalLeaves : {false, true}) {
        FakePortalBehaviour behaviour;
        behaviour.unansweredAt = "Start";
        startPortal(behaviour);
        platform::PortalSetup quick = setup();
        // The portal leaves long before a wide timeout, however busy the
        // machine; the unanswered request waits out a short one.
        quick.answerTimeout = std::chrono::milliseconds(portalLeaves ? 30000 : 1500);
        bool timerRan = false;
        QTimer::singleShot(300, [&] {
            timerRan = true;
            if (portalLeaves) portal->vanish();
        });
        try {
            openedPortalMouse(1920, 1080, quick);
            ADD_FAILURE() << "the session opened";
        } catch (const base::Failure& failure) {
            const char* said = portalLeaves ? "The desktop portal left the session bus while asking you"
                                            : "The desktop gave no answer within 2 seconds while asking you";
            EXPECT_TRUE(contains(failure.what(), said)) << failure.what();
        }
        EXPECT_TRUE(timerRan) << "portal leaves: " << portalLeaves;
        if (portalLeaves) continue;
        const std::vector<PortalCall> calls = portal->calls();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[calls.size() - 2].member, "Close");
        EXPECT_TRUE(calls[calls.size() - 2].path.contains("/request/")) << "the request is withdrawn";
        EXPECT_EQ(calls.back().member, "Close");
        EXPECT_FALSE(portal->sessionOpen());
    }
}

// Mid-run failures leave through the launcher, which shows the box and
// brings the window back; the program goes on.
class PortalMidRun : public PortalTracking {
protected:
    void runUntil(Step failing) {
        startPortal();
        usePortalMouse();
        useScriptedCameras(root->devices(), {{lightPicture(pictureSize, cv::Point(200, 200)),
                             {waitUntil([] { return highguiShown("Corvana"); }), pause(3),
                              act([this] { heldBeforeFailure = portalPointer(sentCalls()).leftDown; }),
                              std::move(failing)},
                             100}});
        trackToTheEnd(root.get());
    }

    void expectErrorBox(const std::string& said) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Error");
        EXPECT_TRUE(contains(boxes[0].text, said)) << boxes[0].text;
        EXPECT_TRUE(root->isVisible());
        EXPECT_TRUE(heldBeforeFailure) << "drag mode held the button when the run failed";
    }

    bool heldBeforeFailure = false;
};

TEST_F(PortalMidRun, SessionClosedByTheDesktop) {
    runUntil(act([this] { portal->closeSession(); }));
    expectErrorBox("The desktop closed Corvana's remote-control session");
    const std::vector<std::string> sent = members(portal->calls());
    EXPECT_NE(sent.back(), "Close") << "a closed session is not closed again";
    useXTestMouse();
    EXPECT_NE(members(portal->calls()).back(), "Close");
}

TEST_F(PortalMidRun, PortalLeavesTheBus) {
    runUntil(act([this] { portal->vanish(); }));
    expectErrorBox("The desktop portal left the session bus");
}

// Pointer calls do not wait for their answers, so a refusal comes back a
// frame or two later: it ends the run as a closed session does.
TEST_F(PortalMidRun, APointerCallThePortalRefusesEndsTheRun) {
    runUntil(act([this] { portal->refusePointerCalls(); }));
    expectErrorBox("The desktop portal failed while moving the pointer: the fake refuses the pointer");
    useXTestMouse();
    EXPECT_FALSE(portal->sessionOpen()) << "the session is closed all the same";
}

TEST_F(PortalMidRun, OtherFailureLetsGoOfTheButtonOnTheLiveSession) {
    runUntil(act([] { throw std::runtime_error("the camera broke"); }));
    expectErrorBox("the camera broke");
    EXPECT_FALSE(portalPointer(sentCalls()).leftDown);
    EXPECT_TRUE(portal->sessionOpen()) << "the session lasts as long as the mouse";
    useXTestMouse();
    EXPECT_FALSE(portal->sessionOpen());
}

// From version 2 the desktop can keep its permission: asked once, the token
// it gives is kept and offered at the next run, and each token serves once.
TEST_F(PortalFailure, PermissionIsKeptWhereThePortalCanPersistIt) {
    const struct {
        uint version;
        const char* granted;
        bool persistAsked;
        const char* offered;  // restore_token sent, nullptr for none
        const char* kept;     // the token file afterwards, nullptr for no file
    } runs[] = {
        {1, "", false, nullptr, nullptr},
        {2, "first", true, nullptr, "first"},
        {2, "second", true, "first", "second"},
        {2, "", true, "second", nullptr},
        {1, "", false, nullptr, nullptr},
    };
    const QString tokenFile = setup().restoreTokenFile;
    for (const auto& r : runs) {
        const std::string run = "version " + std::to_string(r.version) + " granting \"" + r.granted + "\"";
        FakePortalBehaviour behaviour;
        behaviour.version = r.version;
        behaviour.grantedToken = r.granted;
        startPortal(behaviour);
        usePortalMouse();
        useXTestMouse();

        const std::vector<PortalCall> calls = portal->calls();
        ASSERT_EQ(calls.at(2).member, "SelectDevices") << run;
        const QVariantMap devices = calls.at(2).args.value(1).toMap();
        EXPECT_EQ(devices.contains("persist_mode"), r.persistAsked) << run;
        if (r.persistAsked) EXPECT_EQ(devices.value("persist_mode").toUInt(), 2u) << run;
        EXPECT_EQ(devices.value("restore_token").toString(), QString(r.offered ? r.offered : "")) << run;
        EXPECT_EQ(devices.contains("restore_token"), r.offered != nullptr) << run;
        QFile file(tokenFile);
        EXPECT_EQ(file.exists(), r.kept != nullptr) << run;
        if (r.kept && file.open(QIODevice::ReadOnly)) EXPECT_EQ(file.readAll().toStdString(), r.kept) << run;
    }
}

}  // namespace
