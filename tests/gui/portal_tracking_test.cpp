// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tracking on a Wayland desktop: the pointer goes through a fake
// RemoteDesktop portal on a private session bus, and must get what the XTest
// pointer gets on X11 for the same camera pictures.
#include <cstdlib>

#include "support/portal_fixture.h"
#include "vision/tracking_launcher.h"
#include "platform/pointer_choice.h"
#include "store/conf_file.h"
#include "platform/stop_shortcut.h"
#include "support/recording_mouse.h"
#include "support/x_desktop.h"

namespace {

using Light = std::optional<cv::Point>;

// The stream is 1280 x 720, the screen 1920 x 1080.
std::string motion(double x, double y) {
    return "motion 44 (" + QString::number(x * 1280 / 1920, 'f', 3).toStdString() + ", " +
           QString::number(y * 720 / 1080, 'f', 3).toStdString() + ")";
}
std::string motion(const MouseCall& move) { return motion(move.x, move.y); }
std::string button(int state) { return "button 272 " + std::to_string(state); }

std::string describe(const PortalCall& call) {
    if (call.member == "NotifyPointerMotionAbsolute")
        return "motion " + std::to_string(call.args.value(2).toUInt()) + " (" +
               QString::number(call.args.value(3).toDouble(), 'f', 3).toStdString() + ", " +
               QString::number(call.args.value(4).toDouble(), 'f', 3).toStdString() + ")";
    if (call.member == "NotifyPointerButton")
        return "button " + std::to_string(call.args.value(2).toInt()) + " " + std::to_string(call.args.value(3).toUInt());
    return call.member.toStdString();
}

class PortalRun : public PortalTracking {
protected:
    // The moves the pointer logic makes for these lights, whatever mouse
    // carries them out.
    std::vector<MouseCall> movesFor(const std::vector<Light>& lights) {
        const auto recorded = useRecordingMouse(root->devices());
        useFakeCamera(root->devices(), lightPictures(lights));
        trackToTheEnd(root.get());
        std::vector<MouseCall> moves;
        for (const MouseCall& call : recorded->calls)
            if (call.kind == MouseCall::Move) moves.push_back(call);
        useXTestMouse();
        return moves;
    }

    // Runs tracking through the portal, ends the session, and gives every
    // call after Start in readable form.
    std::vector<std::string> portalRun(const std::vector<Light>& lights) {
        startPortal();
        usePortalMouse();
        useFakeCamera(root->devices(), lightPictures(lights));
        trackToTheEnd(root.get());
        useXTestMouse();
        const std::vector<PortalCall> calls = portal->calls();
        session = sessionPath(calls);
        std::vector<std::string> described;
        bool started = false;
        for (const PortalCall& call : calls) {
            if (started) described.push_back(describe(call));
            if (call.member == "Start") started = true;
        }
        for (const PortalCall& call : pointerCalls(calls)) {
            EXPECT_EQ(call.args.value(0).value<QDBusObjectPath>().path(), session) << describe(call);
            EXPECT_TRUE(call.args.value(1).toMap().isEmpty()) << describe(call);
        }
        EXPECT_EQ(calls.back().path, session) << "the session is closed last";
        EXPECT_TRUE(boxes.empty());
        return described;
    }

    static QString sessionPath(const std::vector<PortalCall>& calls) {
        for (const PortalCall& call : calls)
            if (call.member == "SelectDevices") return call.args.value(0).value<QDBusObjectPath>().path();
        return {};
    }

    QString session;
};

TEST_F(PortalRun, SessionIsSetUpAsThePortalExpectsAndClosedAtTheEnd) {
    startPortal();
    usePortalMouse();
    useXTestMouse();

    const std::vector<PortalCall> calls = portal->calls();
    std::vector<std::string> members;
    for (const PortalCall& call : calls) members.push_back(call.member.toStdString());
    EXPECT_EQ(members, (std::vector<std::string>{"Get", "CreateSession", "SelectDevices", "SelectSources", "Start",
                                                 "Close"}));
    const QVariantMap devices = calls.at(2).args.value(1).toMap();
    EXPECT_EQ(devices.value("types").toUInt(), 2u) << "the pointer only";
    EXPECT_FALSE(devices.contains("persist_mode")) << "version 1 cannot persist";
    const QVariantMap sources = calls.at(3).args.value(1).toMap();
    EXPECT_EQ(sources.value("types").toUInt(), 1u) << "a monitor";
    EXPECT_EQ(sources.value("multiple"), QVariant(false));
    EXPECT_EQ(calls.at(4).args.value(1).toString(), QString(""));
    EXPECT_FALSE(portal->sessionOpen());
}

TEST_F(PortalRun, DragModeSendsEachPositionAndEachButtonChange) {
    const std::vector<Light> lights = {cv::Point(100, 100), cv::Point(120, 110), std::nullopt, cv::Point(140, 120)};
    const std::vector<MouseCall> moves = movesFor(lights);
    ASSERT_EQ(moves.size(), 3u);

    EXPECT_EQ(portalRun(lights), (std::vector<std::string>{
                                     motion(moves[0]), button(1),  // the press of every later frame is no change
                                     motion(moves[1]),
                                     button(0),  // no light
                                     motion(moves[2]), button(1),
                                     button(0),  // the run ends
                                     "Close",
                                 }));
}

// The edges' clicks go through the portal too, each button by its own code:
// the screen fills the middle of the picture, so the camera sees beyond it.
TEST_F(PortalRun, TouchesFromBeyondTheEdgesClickThroughThePortal) {
    writeFile("data/src/profile.txt",
              "points: [[100, 100], [300, 100], [100, 300], [300, 300]]\n"
              "maskparams: [array([100, 120,  60]), array([130, 255, 255])]");
    writeFile(store::confPath(), "[edges]\nright=right-click\nleft=middle-click\ntop=double-click\n");
    const std::vector<Light> lights = {cv::Point(330, 200), cv::Point(290, 200), std::nullopt,
                                       cv::Point(70, 200),  cv::Point(110, 200), std::nullopt,
                                       cv::Point(200, 70),  cv::Point(200, 110), std::nullopt};
    std::vector<std::string> buttons;
    for (const std::string& call : portalRun(lights))
        if (call.rfind("button", 0) == 0) buttons.push_back(call);
    EXPECT_EQ(buttons, (std::vector<std::string>{"button 273 1", "button 273 0", "button 274 1", "button 274 0",
                                                 button(1), button(0), button(1), button(0)}));
}

// Nothing waits for the portal's answers, so nothing may overtake: many
// calls in quick succession reach it in the order made.
TEST_F(PortalRun, PointerCallsArriveInTheOrderMade) {
    startPortal();
    usePortalMouse();
    std::vector<std::string> expected;
    for (int i = 0; i < 300; ++i) {
        root->devices().mouse->move(3 * i, 2 * i);
        expected.push_back(motion(3 * i, 2 * i));
        if (i % 7 == 0) {
            const bool down = i % 14 == 0;
            down ? root->devices().mouse->press() : root->devices().mouse->release();
            expected.push_back(button(down ? 1 : 0));
        }
    }
    std::vector<std::string> arrived;
    for (const PortalCall& call : pointerCalls(sentCalls())) arrived.push_back(describe(call));
    EXPECT_EQ(arrived, expected);
}

TEST_F(PortalRun, DrawModeJoinsPositionsWithButtonDrags) {
    std::vector<Light> lights(20, cv::Point(200, 200));  // the 20th switches to draw mode
    for (Light light : {Light(cv::Point(210, 210)), Light(cv::Point(220, 215)), Light(), Light(cv::Point(230, 220)),
                        Light(cv::Point(240, 230))})
        lights.push_back(light);
    const std::vector<MouseCall> moves = movesFor(lights);
    ASSERT_EQ(moves.size(), 24u);
    const MouseCall &still = moves[0], &p1 = moves[20], &p2 = moves[21], &p3 = moves[22], &p4 = moves[23];

    std::vector<std::string> expected = {motion(still), button(1)};
    for (int frame = 2; frame <= 19; ++frame) expected.push_back(motion(still));
    const std::vector<std::string> tail = {
        // Entering draw mode lifts the button held since drag mode; the pen
        // is put down where the light is, and the first stroke starts there.
        button(0), motion(still),
        motion(p1), motion(still), button(1), motion(p1), button(0),
        motion(p2), motion(p1), button(1), motion(p2), button(0),
        // No light ends the stroke; the next light only moves.
        motion(p3),
        motion(p4), motion(p3), button(1), motion(p4), button(0),
        "Close",
    };
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(portalRun(lights), expected);
}

// The same pictures once with XTest, read back from the X server, and once
// through the portal, frame by frame.
TEST_F(PortalRun, SamePositionsAndButtonAsTheXTestPointerScaledOntoTheStream) {
    std::vector<Light> lights;
    for (int i = 0; i < 8; ++i) lights.push_back(cv::Point(80 + 20 * i, 80 + 10 * i));
    lights.push_back(std::nullopt);
    for (int i = 0; i < 22; ++i) lights.push_back(cv::Point(240, 160));
    for (int i = 0; i < 6; ++i) lights.push_back(cv::Point(250 + 10 * i, 170 + 10 * i));
    lights.push_back(std::nullopt);
    lights.push_back(cv::Point(300, 300));

    std::vector<PointerReading> xtest;
    useXTestMouse();
    useFakeCamera(root->devices(), lightPictures(lights), [&](int served) {
        if (served > 0) xtest.push_back(readPointer());
    });
    trackToTheEnd(root.get());
    platform::releaseLeftButtonIfHeld();

    startPortal();
    usePortalMouse();
    std::vector<PortalPointer> viaPortal;
    useFakeCamera(root->devices(), lightPictures(lights), [&](int served) {
        if (served > 0) viaPortal.push_back(portalPointer(sentCalls()));
    });
    trackToTheEnd(root.get());

    ASSERT_EQ(xtest.size(), lights.size());
    ASSERT_EQ(viaPortal.size(), lights.size());
    for (size_t i = 0; i < lights.size(); ++i) {
        const std::string where = "frame " + std::to_string(i);
        // XTest rounds to whole pixels.
        EXPECT_NEAR(viaPortal[i].x * 1920 / 1280, xtest[i].at.x(), 0.5 + 1e-9) << where;
        EXPECT_NEAR(viaPortal[i].y * 1080 / 720, xtest[i].at.y(), 0.5 + 1e-9) << where;
        EXPECT_EQ(viaPortal[i].leftDown, xtest[i].leftDown) << where;
    }
    EXPECT_FALSE(portalPointer(sentCalls()).leftDown);
    EXPECT_EQ(cues->waitForPlays(2).size(), 2u) << "each run switched to draw mode once";
}

// The session type picks the back end; on X11 the portal hears nothing.
TEST_F(PortalRun, SessionTypeDecidesWhetherThePortalIsUsed) {
    const struct {
        const char* sessionType;
        bool portalUsed;
    } cases[] = {{"wayland", true}, {"x11", false}};
    const std::vector<Light> lights = {cv::Point(100, 100), cv::Point(300, 200)};
    // The launcher makes its own choice and its own connection to the bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", bus->address().toUtf8().constData(), 1);
    for (const auto& c : cases) {
        setenv("XDG_SESSION_TYPE", c.sessionType, 1);
        unsetenv("CORVANA_POINTER");
        startPortal();
        xClick(QPoint(5, 5));
        useXTestMouse();
        useFakeCamera(root->devices(), lightPictures(lights));
        trackToTheEnd(root.get());
        EXPECT_TRUE(boxes.empty()) << c.sessionType << ": " << (boxes.empty() ? "" : boxes[0].text);

        EXPECT_EQ(!pointerCalls(portal->calls()).empty(), c.portalUsed) << c.sessionType;
        EXPECT_EQ(readPointer().at != QPoint(5, 5), !c.portalUsed) << c.sessionType << ": the X pointer";
        // On X11 the portal is only asked whether it offers global shortcuts.
        if (!c.portalUsed)
            for (const PortalCall& call : portal->calls())
                EXPECT_EQ(call.args.value(0).toString().toStdString(), platform::globalShortcutsInterface)
                    << c.sessionType << ": " << call.member.toStdString();
        portal.reset();
    }
    unsetenv("XDG_SESSION_TYPE");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// Through ">> START" on a Wayland session: a portal that is missing or a
// user who refuses gives the box that says which, before anything is hidden
// or opened, and the program goes on.
TEST_F(PortalRun, ThePortalRefusedOrMissingIsToldAndTrackingDoesNotStart) {
    const struct {
        const char* name;
        bool portalOnBus;
        const char* refuseAt;
    } cases[] = {{"missing", false, ""}, {"refused", true, "Start"}};
    setenv("DBUS_SESSION_BUS_ADDRESS", bus->address().toUtf8().constData(), 1);
    setenv("XDG_SESSION_TYPE", "wayland", 1);
    for (const auto& c : cases) {
        portal.reset();
        if (c.portalOnBus) {
            FakePortalBehaviour behaviour;
            behaviour.refuseAt = c.refuseAt;
            startPortal(behaviour);
        }
        boxes.clear();
        rootVisibleAtBox.clear();
        const auto camera = useFakeCamera(root->devices(), lightPictures({cv::Point(100, 100)}));
        trackToTheEnd(root.get());
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].title, "Error") << c.name;
        EXPECT_NE(boxes[0].text.find("Tracking was not started."), std::string::npos) << boxes[0].text;
        EXPECT_TRUE(rootVisibleAtBox[0]) << c.name;
        EXPECT_EQ(camera->opened, 0) << c.name;
        EXPECT_TRUE(root->isVisible()) << c.name;
        EXPECT_FALSE(readPointer().leftDown) << c.name;
    }
    unsetenv("XDG_SESSION_TYPE");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
