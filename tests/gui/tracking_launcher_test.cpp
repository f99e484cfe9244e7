// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What ">> START" does before, around and after a run: refusals, failures,
// a camera without a picture, and the main window's clicks during a run.
#include <cstdlib>

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <opencv2/core.hpp>

#include "vision/tracking_launcher.h"
#include "support/tracking_fixture.h"
#include "shell/exit.h"
#include "base/failure.h"
#include "store/conf_file.h"
#include "support/boxes.h"
#include "support/highgui_window.h"
#include "support/recording_mouse.h"
#include "support/scripted_camera.h"
#include "support/synthetic_video.h"
#include "support/x_desktop.h"

namespace {

const std::string failurePrefix = "Unexpected Error.\nClick CALIBRATION to create a profile\n\n";

cv::Mat lightInView() { return lightPicture(pictureSize, cv::Point(200, 200)); }

Step failWith(const char* description) {
    return act([description] { CV_Error(cv::Error::StsError, description); });
}

class Launcher : public TrackingFixture {
protected:
    void expectOneBox(const std::string& message) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Error");
        EXPECT_EQ(boxes[0].text, message);
    }

    // After any ending the program goes on as before the run.
    void expectProgramGoesOn() {
        EXPECT_TRUE(root->isVisible());
        EXPECT_EQ(highguiWindow("Corvana"), nullptr);
        EXPECT_FALSE(readPointer().leftDown);
        EXPECT_FALSE(shell::quitRequested(root.get()));
    }
};

TEST_F(Launcher, EmptyProfileIsRefusedWithoutOpeningTheCamera) {
    writeFile("data/src/profile.txt", "points: \r\nmaskparams: ");
    const auto log = useScriptedCameras(root->devices(), {{lightInView(), {}}});
    trackToTheEnd(root.get());
    expectOneBox("No Profile Detected.\nClick CALIBRATION to create a profile");
    EXPECT_TRUE(rootVisibleAtBox[0]);
    EXPECT_EQ(log->opened, 0);
    expectProgramGoesOn();
}

// Every failure inside the protected span: the box with the failure's own
// description, then the end of the run, and the program carries on.
struct FailingProfile {
    const char* name;
    const char* text;
    bool failsAfterHiding;  // the corners parse, so the run has begun
};
void PrintTo(const FailingProfile& c, std::ostream* os) { *os << c.name; }

class ProfileFailure : public Launcher, public testing::WithParamInterface<FailingProfile> {};

TEST_P(ProfileFailure, ShowsTheFailureBoxAndGoesOn) {
    writeFile("data/src/profile.txt", GetParam().text);
    const auto log = useScriptedCameras(root->devices(), {{lightInView(), {}}});
    trackToTheEnd(root.get());

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error");
    ASSERT_GT(boxes[0].text.size(), failurePrefix.size()) << "the box gives no description";
    EXPECT_EQ(boxes[0].text.substr(0, failurePrefix.size()), failurePrefix);
    EXPECT_EQ(rootVisibleAtBox[0], !GetParam().failsAfterHiding);
    EXPECT_EQ(log->opened, GetParam().failsAfterHiding ? 1 : 0);
    EXPECT_EQ(log->released, log->opened);
    expectProgramGoesOn();
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, ProfileFailure,
    testing::Values(
        FailingProfile{"LineWithoutColon", "points [[0, 0], [400, 0], [0, 400], [400, 400]]\n"
                                           "maskparams: [array([100, 120,  60]), array([130, 255, 255])]",
                       false},
        FailingProfile{"NoMaskparamsLine", "points: \npoints: ", false},
        FailingProfile{"BlankValuesWithATrailingBreak", "points: \nmaskparams: \n", false},
        FailingProfile{"ThreeCorners", "points: [[0, 0], [400, 0], [0, 400]]\n"
                                       "maskparams: [array([100, 120,  60]), array([130, 255, 255])]",
                       true},
        // Corners that parse but give no usable mapping would track nothing,
        // silently; they fail as any other unusable profile.
        FailingProfile{"FourCornersOnOnePoint", "points: [[7, 7], [7, 7], [7, 7], [7, 7]]\n"
                                                "maskparams: [array([100, 120,  60]), array([130, 255, 255])]",
                       true},
        FailingProfile{"ThreeCornersOnALine", "points: [[0, 0], [200, 0], [400, 0], [0, 400]]\n"
                                              "maskparams: [array([100, 120,  60]), array([130, 255, 255])]",
                       true},
        FailingProfile{"CrossedOutline", "points: [[100, 80], [540, 80], [250, 400], [300, 100]]\n"
                                         "maskparams: [array([100, 120,  60]), array([130, 255, 255])]",
                       true},
        FailingProfile{"HugeValues", "points: [[0, 0], [2147483647, 0], [0, 2147483647], [2147483647, 2147483646]]\n"
                                     "maskparams: [array([100, 120,  60]), array([130, 255, 255])]",
                       true}),
    [](const auto& info) { return info.param.name; });

TEST_F(Launcher, FailureDuringTheRunIsShownBeforeTheRunEnds) {
    // The light keeps the button down until the failure.
    const auto log = useScriptedCameras(root->devices(), {{lightInView(), {pause(5), failWith("The camera stopped answering")}}});
    bool statusShownBehindBox = false;
    bool cameraReleasedBeforeBox = false;
    bool buttonDownBehindBox = true;
    onBox = [&](const BoxRecord&) {
        statusShownBehindBox = highguiShown("Corvana");
        cameraReleasedBeforeBox = log->released == 1;
        buttonDownBehindBox = readPointer().leftDown;
    };
    trackToTheEnd(root.get());

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("The camera stopped answering"), std::string::npos) << boxes[0].text;
    EXPECT_FALSE(rootVisibleAtBox[0]);
    EXPECT_TRUE(statusShownBehindBox);
    EXPECT_TRUE(cameraReleasedBeforeBox);
    EXPECT_FALSE(buttonDownBehindBox);
    expectProgramGoesOn();
}

// A mouse that cannot let go of the button.
class StuckMouse : public RecordingMouse {
public:
    using RecordingMouse::RecordingMouse;
    void release() override { throw base::Failure("The mouse is stuck"); }
};

TEST_F(Launcher, FailingReleaseDoesNotHideTheFailure) {
    root->devices().mouse = std::make_shared<StuckMouse>(std::make_shared<MouseLog>());
    const auto log = useScriptedCameras(root->devices(), {{lightInView(), {pause(3), failWith("The camera stopped answering")}}});
    trackToTheEnd(root.get());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("The camera stopped answering"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(log->released, 1);
    EXPECT_TRUE(root->isVisible());
}

TEST_F(Launcher, FailureBoxIsARealBoxOverTheHiddenWindow) {
    shell::setAnswerer(nullptr);
    useScriptedCameras(root->devices(), {{lightInView(), {pause(2), failWith("The camera stopped answering")}}});
    const auto seen = answerBoxes({QMessageBox::Ok});
    trackToTheEnd(root.get());
    ASSERT_EQ(seen->size(), 1u);
    EXPECT_EQ(seen->at(0).title, "Error");
    EXPECT_EQ(seen->at(0).kind, shell::BoxKind::warning);
    // Not the profile's fault: the user is not sent to calibrate.
    EXPECT_EQ(seen->at(0).text.rfind("Unexpected Error.\n\n", 0), 0u) << seen->at(0).text;
    EXPECT_EQ(seen->at(0).text.find("CALIBRATION"), std::string::npos) << seen->at(0).text;
    expectProgramGoesOn();
}

TEST_F(Launcher, CameraWithoutAFirstFrameIsNamed) {
    const auto log = useScriptedCameras(root->devices(), {{cv::Mat(), {}}});
    trackToTheEnd(root.get());
    expectOneBox("The camera device 0 gave no picture.\nCheck that it is connected and not in use "
                 "by another program, then click START again.");
    // The reason comes first; the window comes back behind it.
    EXPECT_FALSE(rootVisibleAtBox[0]);
    EXPECT_EQ(log->released, 1);
    expectProgramGoesOn();
}

TEST_F(Launcher, CameraSettingThatOpensNothingIsNamed) {
    const std::string missing = dir.path() + "/no-such-recording.avi";
    root->devices().chosen.camera = missing;
    trackToTheEnd(root.get());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_NE(boxes[0].text.find("There is no camera or video file \"" + missing + "\""), std::string::npos)
        << boxes[0].text;
    expectProgramGoesOn();
}

struct UnreadableFile {
    const char* name;
    const char* path;
    const char* text;  // nullptr: the file is gone
    const char* mentioned;
};
void PrintTo(const UnreadableFile& c, std::ostream* os) { *os << c.name; }

class FileFailure : public Launcher, public testing::WithParamInterface<UnreadableFile> {};

TEST_P(FileFailure, IsReportedAndTrackingDoesNotStart) {
    if (GetParam().text)
        writeFile(GetParam().path, GetParam().text);
    else
        std::remove(GetParam().path);
    const auto log = useScriptedCameras(root->devices(), {{lightInView(), {}}});
    trackToTheEnd(root.get());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_NE(boxes[0].text.find(GetParam().mentioned), std::string::npos) << boxes[0].text;
    EXPECT_EQ(log->opened, 0);
    expectProgramGoesOn();
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, FileFailure,
    testing::Values(
        UnreadableFile{"NoWsize", "data/src/settings.txt",
                       "theme: dark\nhsize: 1080\nstartup: False\nminimizeToTray: False", "wsize"},
        UnreadableFile{"HsizeNotANumber", "data/src/settings.txt",
                       "theme: dark\nwsize: 1920\nhsize: 10a0\nstartup: False\nminimizeToTray: False",
                       "hsize"},
        UnreadableFile{"ProfileGone", "data/src/profile.txt", nullptr, "profile.txt"}),
    [](const auto& info) { return info.param.name; });

// A click queued on the main window, as when START is clicked twice, reaches
// the window during the run's key waits.
void postClick(QPushButton* button) {
    const QPointF centre = button->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(button, new QMouseEvent(type, centre, Qt::LeftButton,
                                                            type == QEvent::MouseButtonPress
                                                                ? Qt::LeftButton
                                                                : Qt::NoButton,
                                                            Qt::NoModifier));
}

TEST_F(Launcher, ClicksOnTheMainWindowDuringARunHaveNoEffect) {
    auto* start = root->findChild<QPushButton*>("start");
    ASSERT_NE(start, nullptr);
    int clicks = 0;
    QObject::connect(start, &QPushButton::clicked, [&clicks] { ++clicks; });
    // The second camera gives nothing, so a second run would end at once.
    const auto log = useScriptedCameras(root->devices(), 
        {{lightInView(), {pause(2), act([start] { postClick(start); }), pause(5), pressKey(27)}},
         {cv::Mat(), {}}});

    trackToTheEnd(root.get());
    EXPECT_EQ(clicks, 1) << "the click reached the button";
    EXPECT_EQ(log->opened, 1) << "and the busy window refused it";
    EXPECT_TRUE(boxes.empty());

    // The same click after the run starts tracking: the window is no longer busy.
    postClick(start);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(log->opened, 2);
}

}  // namespace

namespace {

// Tracking runs the camera with the exposure corvana.conf keeps (10 ms when
// it keeps none), set once, before the first frame is read.
TEST_F(Launcher, TheCameraRunsWithTheKeptExposureFromTheFirstFrame) {
    const struct {
        const char* conf;
        int exposure;
    } cases[] = {{"", 100}, {"[camera]\nexposure=120\n", 120}};
    for (const auto& c : cases) {
        writeFile(store::confPath(), c.conf);
        std::vector<int> exposuresAtFirstRead;
        std::shared_ptr<CameraLog> log;
        log = useScriptedCameras(root->devices(),
                                 {{lightInView(), {act([&] { exposuresAtFirstRead = log->exposures; }), pressKey(27)}}});
        trackToTheEnd(root.get());
        EXPECT_EQ(exposuresAtFirstRead, std::vector<int>{c.exposure}) << c.conf;
        EXPECT_EQ(log->exposures, std::vector<int>{c.exposure}) << c.conf;
    }
}

// A camera that will not be set keeps its own exposure, and the light is
// followed all the same, without a word.
TEST_F(Launcher, ACameraThatRefusesItsControlsIsTrackedAllTheSame) {
    const auto log = useScriptedCameras(root->devices(), {{lightInView(), {pause(5), pressKey(27)}}});
    log->refuses = {platform::Control::exposure, platform::Control::whiteBalance, platform::Control::focus};
    trackToTheEnd(root.get());
    EXPECT_TRUE(boxes.empty());
    EXPECT_GE(log->reads, 6);
    const QPoint at = readPointer().at, expected = screenOf({200, 200});
    EXPECT_NEAR(at.x(), expected.x(), 5);
    EXPECT_NEAR(at.y(), expected.y(), 5);
    expectProgramGoesOn();
}

// A close request that reaches the main window while it is hidden for a run
// (the window manager's, or a second copy's) must not end the program under
// the run; the window comes back as usual.
TEST_F(Launcher, ACloseRequestDuringARunIsIgnored) {
    bool closeRan = false;
    root->onClose = [&closeRan] { closeRan = true; };
    const auto log = useScriptedCameras(root->devices(), 
        {{lightInView(), {pause(2), act([this] { QCoreApplication::postEvent(root.get(), new QCloseEvent); }),
                          pause(5), pressKey(27)}}});
    trackToTheEnd(root.get());
    EXPECT_FALSE(closeRan);
    EXPECT_EQ(log->released, 1);
    EXPECT_TRUE(root->isVisible());
    root->close();
    EXPECT_TRUE(closeRan) << "after the run the close request goes where it is wired";
}

}  // namespace
