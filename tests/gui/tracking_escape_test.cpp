// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a tracking run lets the user go: ESC from whichever window has the
// focus, and the ESC grab let go on every way the run ends.
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QWindow>
#include <X11/keysym.h>

#include "support/tracking_fixture.h"
#include "vision/tracking_launcher.h"
#include "base/failure.h"
#include "support/highgui_window.h"
#include "support/scripted_camera.h"
#include "support/synthetic_video.h"
#include "support/window_manager.h"
#include "support/x_clients.h"
#include "support/x_desktop.h"
#include "track/status_window.h"

namespace {

cv::Mat lightInView() { return lightPicture(pictureSize, cv::Point(200, 200)); }

// Dark pixels in rows top to bottom of the status picture as it is on screen.
int inkIn(int top, int bottom) {
    QWidget* window = highguiWindow("Corvana");
    auto* view = window ? window->findChild<QGraphicsView*>() : nullptr;
    if (!view) return -1;
    const QImage picture = view->viewport()->grab().toImage();
    int ink = 0;
    for (int y = top; y < bottom && y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) ++ink;
    return ink;
}

// What held while the run went on.
struct DuringRun {
    bool statusShown = false;
    bool escTaken = false;  // no other client could grab ESC
    bool buttonDown = false;
    int warningInk = -1;    // the lines that say what stops tracking when ESC is taken
};

Step note(DuringRun* during) {
    return act([during] {
        during->statusShown = highguiShown("Corvana");
        during->escTaken = !escGrabbable();
        during->buttonDown = readPointer().leftDown;
        const cv::Rect warning = track::StatusWindow::escTakenLines;
        during->warningInk = inkIn(warning.y, warning.y + warning.height);
    });
}

class TrackingEnd : public TrackingFixture {
protected:
    void run(std::deque<Step> steps, int frameLimit = 1200) {
        log = useScriptedCameras(root->devices(), {{lightInView(), std::move(steps), frameLimit}});
        trackToTheEnd(root.get());
    }

    // The main window back, the status window gone, the button up, and ESC
    // free for any other program.
    void expectLetGo(const char* how) {
        SCOPED_TRACE(how);
        EXPECT_TRUE(during.statusShown);
        EXPECT_TRUE(during.escTaken);
        EXPECT_TRUE(during.buttonDown);
        EXPECT_EQ(during.warningInk, 0) << "ESC works everywhere; there is nothing to warn of";
        EXPECT_LT(log->reads, 1000) << "the run went on to the end of the camera";
        EXPECT_TRUE(root->isVisible());
        EXPECT_EQ(highguiWindow("Corvana"), nullptr);
        EXPECT_FALSE(readPointer().leftDown);
        EXPECT_TRUE(escGrabbable());
    }

    std::shared_ptr<CameraLog> log;
    DuringRun during;
};

TEST_F(TrackingEnd, EscPressedWhileAnotherWindowHasTheFocus) {
    WindowManager manager;
    if (!manager.running()) GTEST_SKIP() << "openbox is not installed";
    QLabel other("A window the user works in");
    other.setGeometry(900, 300, 400, 200);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

    // The user works in the other window as the run begins.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    bool statusAbove = false;
    run({waitUntil([] { return highguiShown("Corvana"); }), pause(10), note(&during), act([&] {
             statusAbove = xKeptAbove(highguiWindow("Corvana")->winId());
             xTypeKey(&other, XK_Escape);
         })});

    EXPECT_TRUE(statusAbove);
    expectLetGo("ESC typed into another window");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(TrackingEnd, EveryEndingLetsGoOfTheGrabAndTheButton) {
    const Step shown = waitUntil([] { return highguiShown("Corvana"); });
    run({shown, note(&during), act([] { xTypeKey(highguiWindow("Corvana"), XK_Escape); })});
    expectLetGo("ESC typed into the status window");

    run({shown, note(&during), act([] { xCloseRequest(highguiWindow("Corvana")); })});
    expectLetGo("status window closed");

    run({shown, note(&during)}, 5);
    expectLetGo("camera stopped");

    run({shown, note(&during), act([] { throw base::Failure("The camera fell off"); })});
    expectLetGo("a failure in the run");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("The camera fell off"), std::string::npos);
}

// Another program already holds ESC: the run goes on all the same, and the
// status window tells the user what else stops tracking.
TEST_F(TrackingEnd, EscHeldElsewhereStillLetsTheRunStart) {
    auto elsewhere = std::make_unique<EscHolder>();
    run({waitUntil([] { return highguiShown("Corvana"); }), pause(1), note(&during), pressKey(27)});
    elsewhere.reset();

    EXPECT_TRUE(during.statusShown);
    EXPECT_GT(during.warningInk, 100) << "no word of what else stops tracking";
    EXPECT_LT(log->reads, 1000);
    EXPECT_TRUE(root->isVisible());
    EXPECT_TRUE(escGrabbable());
}

// The picture of the state lines, as the user sees it.
QImage stateLines() {
    QWidget* window = highguiWindow("Corvana");
    auto* view = window ? window->findChild<QGraphicsView*>() : nullptr;
    const cv::Rect lines = track::StatusWindow::stateLines;
    return view ? view->viewport()->grab().toImage().copy(lines.x, lines.y, lines.width, lines.height) : QImage();
}

TEST_F(TrackingEnd, StatusWindowShowsTheModeAndWhetherTheLightIsSeen) {
    const cv::Mat light = lightInView(), dark = lightPicture(pictureSize, std::nullopt);
    std::vector<cv::Mat> frames = {light, light, dark, dark};
    frames.insert(frames.end(), 22, light);  // the 20th switches to draw mode
    std::vector<QImage> seen;
    bool above = false, withoutFocus = false;
    useFakeCamera(root->devices(), frames, [&](int served) {
        if (served == 0) return;
        seen.push_back(stateLines());
        QWidget* window = highguiWindow("Corvana");
        above = window && xKeptAbove(window->winId());
        withoutFocus = window && window->testAttribute(Qt::WA_ShowWithoutActivating);
    });
    trackToTheEnd(root.get());

    ASSERT_EQ(seen.size(), frames.size());
    EXPECT_TRUE(above);
    EXPECT_TRUE(withoutFocus);
    const size_t lightAgain = 4, drawMode = lightAgain + 19;
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_NE(seen[2], seen[1]) << "the light went out of sight";
    EXPECT_EQ(seen[3], seen[2]);
    EXPECT_EQ(seen[lightAgain], seen[0]) << "the light came back in drag mode";
    EXPECT_EQ(seen[drawMode - 1], seen[0]);
    EXPECT_NE(seen[drawMode], seen[drawMode - 1]) << "the switch to draw mode";
    EXPECT_EQ(seen.back(), seen[drawMode]);
    cues->waitForPlays(1);
}

}  // namespace
