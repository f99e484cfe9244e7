// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's "Stop tracking" shortcut: where the portal offers
// GlobalShortcuts (a fake one on a private session bus here), a run binds it
// and its activation stops the run; elsewhere the run goes as before.
#include <QDBusArgument>
#include <QTest>

#include "platform/stop_shortcut.h"
#include "support/portal_fixture.h"
#include "vision/tracking_launcher.h"

namespace {

// Far more frames than any case waits for: a run that ends before them was
// stopped.
const int recordingLength = 100000;

struct BoundShortcut {
    QString id;
    QVariantMap properties;
};

// The shortcuts a BindShortcuts call asked for, off the bus as they came.
std::vector<BoundShortcut> askedFor(const PortalCall& bind) {
    std::vector<BoundShortcut> shortcuts;
    const QDBusArgument list = bind.args.value(1).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        BoundShortcut shortcut;
        list.beginStructure();
        list >> shortcut.id >> shortcut.properties;
        list.endStructure();
        shortcuts.push_back(shortcut);
    }
    list.endArray();
    return shortcuts;
}

std::vector<QString> members(const std::vector<PortalCall>& calls) {
    std::vector<QString> seen;
    for (const PortalCall& call : calls) seen.push_back(call.member);
    return seen;
}

class StopShortcutRun : public PortalTracking {
protected:
    void SetUp() override {
        PortalTracking::SetUp();
        saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        // A run reaches the session's bus as its environment names it.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus->address().toUtf8());
    }
    void TearDown() override {
        qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
        PortalTracking::TearDown();
    }

    // Starts a run on a light that never leaves the picture.
    std::shared_ptr<CameraLog> startRun() {
        const cv::Mat light = lightPicture(pictureSize, cv::Point(200, 200));
        auto log = useFakeCamera(root->devices(), std::vector<cv::Mat>(recordingLength, light));
        vision::startTracking(root.get(), storedSettings(), root->devices());
        return log;
    }

    bool runEnds() {
        return QTest::qWaitFor([this] { return !shell::busy(root.get()) && !root->findChild<track::Run*>(); }, 60000);
    }

    QByteArray saved;
};

TEST_F(StopShortcutRun, TheBoundShortcutStopsTheRunFromAnyWindow) {
    FakePortalBehaviour desktop;
    desktop.globalShortcuts = true;
    desktop.remoteDesktop = false;
    startPortal(desktop);
    const auto log = startRun();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !portal->calls().empty() && members(portal->calls()).back() == "BindShortcuts"; }, 30000))
        << "the run bound no shortcut";
    const std::vector<PortalCall> calls = portal->calls();
    EXPECT_EQ(members(calls), (std::vector<QString>{"Get", "CreateSession", "BindShortcuts"}));
    const std::vector<BoundShortcut> shortcuts = askedFor(calls.back());
    ASSERT_EQ(shortcuts.size(), 1u);
    EXPECT_EQ(shortcuts[0].id, platform::stopShortcutId);
    EXPECT_EQ(shortcuts[0].properties.value("description").toString(), "Stop tracking");
    EXPECT_EQ(shortcuts[0].properties.value("preferred_trigger").toString(), "ESC");
    ASSERT_TRUE(root->findChild<track::Run*>()) << "the run ended before the shortcut was pressed";

    portal->activateShortcut(platform::stopShortcutId);
    ASSERT_TRUE(runEnds()) << "the shortcut did not stop the run";
    EXPECT_LT(log->reads, recordingLength);
    EXPECT_TRUE(boxes.empty()) << "a stopped run tells the user nothing";
    EXPECT_TRUE(root->isVisible());
    // The session goes with the run.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !portal->shortcutSessionOpen(); }, 10000));
}

// Another program's shortcut, or one of an earlier session, leaves the run
// alone; a portal without GlobalShortcuts is asked nothing more.
TEST_F(StopShortcutRun, ElsewhereTheRunGoesAsBefore) {
    const struct {
        const char* desktop;
        bool offered;
        const char* pressed;
    } cases[] = {
        {"a desktop without GlobalShortcuts", false, nullptr},
        {"another shortcut pressed", true, "another-shortcut"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop);
        FakePortalBehaviour desktop;
        desktop.globalShortcuts = c.offered;
        desktop.remoteDesktop = false;
        startPortal(desktop);
        const auto log = startRun();
        const char* last = c.offered ? "BindShortcuts" : "Get";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !portal->calls().empty() && members(portal->calls()).back() == last; },
                                    30000));
        if (c.pressed) portal->activateShortcut(c.pressed);
        // The run is still on after the events the press brought have run.
        QTest::qWait(200);
        ASSERT_TRUE(root->findChild<track::Run*>()) << "the run ended";
        vision::stopTracking(root.get());
        ASSERT_TRUE(runEnds());
        if (!c.offered) EXPECT_EQ(members(portal->calls()), std::vector<QString>{"Get"});
        EXPECT_TRUE(boxes.empty());
    }
}

}  // namespace
