// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <opencv2/core.hpp>
#include <opencv2/highgui.hpp>
#include <opencv2/imgproc.hpp>
#include <optional>

#include "calibrate/colour_range.h"
#include "calibrate/mask.h"
#include "calibrate/warp.h"
#include "highgui/keys.h"
#include "support/calibration_fixture.h"
#include "support/calibration_run.h"
#include "support/coloured_light.h"
#include "support/highgui_window.h"
#include "support/typed_keys.h"
#include "vision/calibration_boxes.h"

namespace {

// Runs mask creation with a fake camera, typed keys and prepared answers to its boxes, and checks
// the bounds returned, the boxes shown, the frames read and whether the camera is released. A test
// sets answers, onBox and the keys first, then runs the creation to its end, and afterwards reads
// the recorded boxes and the camera log. The automatic way, the trackbars and the learning of a
// light's colour are covered, and the preview and the percentage text are tested on their own. One
// key is taken a pass, so the list of keys and the list of frames must be kept in step.
const store::MaskParams automatic{{100, 50, 20}, {130, 255, 255}};
// OpenCV's 8-bit hue runs from 0 to 179, saturation and value from 0 to 255, so these bounds pass
// every pixel. Manual creation returns them when no trackbar was moved.
const store::MaskParams wideOpen{{0, 0, 0}, {179, 255, 255}};
// Channels are in OpenCV's order of blue, green, red.
const cv::Vec3b blue(255, 0, 0), red(0, 0, 255), black(0, 0, 0);

// Left half a blue light, right half red.
cv::Mat bluePicture() {
    cv::Mat picture(480, 640, CV_8UC3, cv::Scalar(red));
    // The Rect gives a view onto picture's own pixels, so setTo paints the left half in place.
    picture(cv::Rect(0, 0, 320, 480)).setTo(cv::Scalar(blue));
    return picture;
}

bool anyMaskWindow() {
    for (const char* name : {"Create Mask", "Windows", "Calibration"})
        if (highguiWindow(name)) return true;
    return false;
}

class MaskCreation : public CalibrationFixture {
protected:
    std::optional<store::MaskParams> run(size_t frames) {
        // Copies of a cv::Mat share their pixels, so many frames cost one picture. The number of
        // frames is also the number of reads that succeed.
        FakeCamera camera(std::vector<cv::Mat>(frames, bluePicture()), log);
        // The corners go top left, top right, bottom left, bottom right, and here enclose the
        // whole 640 x 480 picture.
        const cv::Mat mat = calibrate::warpImage({{0, 0}, {640, 0}, {0, 480}, {640, 480}});
        return createMaskUntilEnd(camera, mat, square);
    }
    cv::Mat square;
    // Shared with the camera, which is gone when run() returns, so that its counts can still be
    // read afterwards.
    std::shared_ptr<CameraLog> log = std::make_shared<CameraLog>();
};

TEST_F(MaskCreation, AutomaticMethodTakesOneFrameAndNoWindow) {
    answers["Select a masking method"] = true;
    EXPECT_EQ(run(3), automatic);
    EXPECT_EQ(log->reads, 1);
    // Success leaves the camera unreleased; the runs that end without bounds expect one release.
    EXPECT_EQ(log->released, 0);
    EXPECT_FALSE(anyMaskWindow());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Select a masking method");
    EXPECT_EQ(boxes[0].text,
              "Would you like to automatically generate a mask?\nThe automatic mask is made for a blue "
              "light.\n\nPress 'No' to manually create a mask, or to learn the colour of a light of any "
              "other colour there with 'L'.\n\nIf unsure with a blue light, automatic mask generation is "
              "recommended");
    EXPECT_EQ(boxes[0].kind, shell::BoxKind::question);
}

// The first read comes before the question, so a camera without frames ends the creation with no
// box at all.
TEST_F(MaskCreation, NoFirstFrameFailsWithoutAnyBox) {
    EXPECT_FALSE(run(0));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(log->released, 1);
}

TEST_F(MaskCreation, InfoComesOnceTheSixTrackbarsStandAtTheirStart) {
    answers["Select a masking method"] = false;
    std::vector<std::optional<int>> atInfo;
    // The positions are taken while the Info box is being handled, which proves that the trackbars
    // exist and are set before the user reads about them.
    onBox = [&](const BoxRecord& box) {
        if (box.title != "Info") return;
        for (const char* bar : {"Lower H", "Lower S", "Lower V", "Upper H", "Upper S", "Upper V"})
            atInfo.push_back(platform::trackbarPos(bar, "Create Mask"));
    };
    // 13 is Enter, which saves the untouched bounds in the first pass.
    typedKeys().type({13});
    EXPECT_EQ(run(3), wideOpen);
    const std::vector<std::optional<int>> start = {0, 0, 0, 179, 255, 255};
    EXPECT_EQ(atInfo, start);
    ASSERT_EQ(boxes.size(), 2u);
    // The box itself tells how: every key and every trackbar, no pointer elsewhere.
    for (const char* named : {"'ENTER'", "'ESC'", "'L'", "Lower H", "Upper H", "Lower S", "Upper S", "Lower V", "Upper V"})
        EXPECT_NE(boxes[1].text.find(named), std::string::npos) << named;
    EXPECT_EQ(boxes[1].text.find("MORE INFO"), std::string::npos);
    EXPECT_EQ(boxes[1].kind, shell::BoxKind::information);
    EXPECT_FALSE(anyMaskWindow());
    EXPECT_EQ(log->released, 0);
}

// One key read a pass; the pass that reads ESC or Enter acts on it.
struct PollCase {
    const char* name;
    // One entry a pass; -1 is what cv::waitKey returns when no key was pressed.
    std::deque<int> keys;
    size_t frames;
    // Empty when the creation was given up or a read failed.
    std::optional<store::MaskParams> result;
    // Counts the failed read too.
    int reads;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const PollCase& c, std::ostream* os) { *os << c.name; }

class MaskPolls : public MaskCreation, public ::testing::WithParamInterface<PollCase> {};

TEST_P(MaskPolls, ActOnTheFirstPress) {
    const PollCase c = GetParam();
    answers["Select a masking method"] = false;
    typedKeys().type(c.keys);
    EXPECT_EQ(run(c.frames), c.result);
    EXPECT_EQ(log->reads, c.reads);
    EXPECT_EQ(log->released, c.result ? 0 : 1);
    EXPECT_FALSE(anyMaskWindow());
}

// The first frame serves the first pass, so Enter after two passes without a key makes three
// reads. 27 | 0x100000 does not equal 27, so that pass goes on and Enter ends the second. With
// three frames and no key, the fourth read fails and ends the creation without bounds.
INSTANTIATE_TEST_SUITE_P(
    Calibration, MaskPolls,
    ::testing::Values(PollCase{"EnterInTheFirstPass", {13}, 5, wideOpen, 1},
                      PollCase{"EscInTheFirstPass", {27}, 5, std::nullopt, 1},
                      PollCase{"EnterInTheThirdPass", {-1, -1, 13}, 5, wideOpen, 3},
                      PollCase{"EscInTheThirdPass", {-1, -1, 27}, 5, std::nullopt, 3},
                      PollCase{"OtherKeyThenEsc", {'q', 27}, 5, std::nullopt, 2},
                      PollCase{"EscWithHighBitsIsNoEsc", {27 | 0x100000, 13}, 5, wideOpen, 2},
                      PollCase{"ReadFailsWhileTuning", {}, 3, std::nullopt, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaskCreation, EnterReturnsTheBoundsAsSetEvenWhenTheyPassNothing) {
    answers["Select a masking method"] = false;
    // The lower hue, 170, lies above the upper, 10; the pair must come back as it was set, neither
    // swapped nor clamped.
    const store::MaskParams set{{170, 40, 200}, {10, 250, 255}};
    onBox = [&](const BoxRecord& box) {
        if (box.title != "Info") return;
        const char* bars[] = {"Lower H", "Lower S", "Lower V", "Upper H", "Upper S", "Upper V"};
        // The first three bars take the lower bounds, the others the upper: i = 4 sets "Upper S"
        // from upper[1], 250.
        for (int i = 0; i < 6; ++i)
            cv::setTrackbarPos(bars[i], "Create Mask", i < 3 ? set.lower[i] : set.upper[i - 3]);
    };
    typedKeys().type({-1, -1, -1, 13});
    EXPECT_EQ(run(5), set);
}

// Closing "Create Mask" only hides it: its trackbars keep their positions.
TEST_F(MaskCreation, ClosedTrackbarWindowKeepsItsBounds) {
    answers["Select a masking method"] = false;
    onBox = [&](const BoxRecord& box) {
        if (box.title != "Info") return;
        // Moved away from its start, 179, before the window is closed, so a fall back to the start
        // values would show in the result.
        cv::setTrackbarPos("Upper H", "Create Mask", 130);
        highguiWindow("Create Mask")->close();
    };
    typedKeys().type({-1, -1, 13});
    EXPECT_EQ(run(5), (store::MaskParams{{0, 0, 0}, {130, 255, 255}}));
}

TEST_F(MaskCreation, MissingTrackbarWindowKeepsTheLastBounds) {
    // Six different values, none of them a trackbar's start, so a mix-up or a reset would show. No
    // window is opened here, so there are no trackbars to read.
    const store::MaskParams last{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(calibrate::manualMaskParams(last), last);
}

// The preview of one small picture: blue on the left, red on the right.
struct PreviewCase {
    const char* name;
    store::MaskParams bounds;
    // The colours expected at one pixel in each half once the bounds are applied.
    cv::Vec3b left, right;
};
void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }

class MaskPreview : public CalibrationFixture, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(MaskPreview, BlacksOutWhatLiesOutsideTheBounds) {
    const PreviewCase c = GetParam();
    cv::Mat frame(10, 20, CV_8UC3, cv::Scalar(red)), hsv;
    frame(cv::Rect(0, 0, 10, 10)).setTo(cv::Scalar(blue));
    // The bounds are compared with this HSV copy, in which pure blue has hue 120 and pure red hue
    // 0.
    cv::cvtColor(frame, hsv, cv::COLOR_BGR2HSV);
    calibrate::PreviewBuffers buffers;
    // A first, wide-open preview leaves every pixel in the reused buffer.
    calibrate::showMaskCreation(wideOpen, frame, hsv, 20, buffers);
    calibrate::showMaskCreation(c.bounds, frame, hsv, 20, buffers);
    // at() takes the row first, then the column: column 5 lies in the blue half, column 15 in the
    // red.
    EXPECT_EQ(buffers.masked.at<cv::Vec3b>(5, 5), c.left);
    EXPECT_EQ(buffers.masked.at<cv::Vec3b>(5, 15), c.right);
    EXPECT_TRUE(highguiShown("Windows"));
}

// The automatic hues 100 to 130 take in blue at 120 and leave out red at 0. Saturation from 200 to
// 100 is an empty range. A lower hue of 180 lies past the last hue, 179, and must give black, not
// count as a range through 0, which would let both colours in.
INSTANTIATE_TEST_SUITE_P(
    Calibration, MaskPreview,
    ::testing::Values(PreviewCase{"WideOpen", wideOpen, blue, red},
                      PreviewCase{"Automatic", automatic, blue, black},
                      PreviewCase{"LowerAboveUpper", {{0, 200, 0}, {255, 100, 255}}, black, black},
                      PreviewCase{
                          "LowerHueBeyondRange", {{180, 0, 0}, {179, 255, 255}}, black, black}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The third way: the screen's own picture first, 'L', the light held on the
// screen and Enter; the trackbars take the learned red range through 0, a box
// tells its share of the picture, and Enter saves it.
TEST_F(MaskCreation, LearnsARedLightsColourFromTheScreen) {
    answers["Select a masking method"] = false;
    std::vector<cv::Mat> frames(8, desktopWithLight({640, 480}, std::nullopt, redLight));
    // resize keeps the eight pictures without a light and appends six with it.
    frames.resize(14, desktopWithLight({640, 480}, cv::Point(320, 240), redLight));
    FakeCamera camera(frames, log);
    const cv::Mat mat = calibrate::warpImage({{0, 0}, {640, 0}, {0, 480}, {640, 480}});
    // 'l' falls in the eighth pass, on the last frame without the light. Enter in the tenth learns
    // from a frame with it, and Enter in the twelfth saves, within the 14 frames there are.
    typedKeys().type({-1, -1, -1, -1, -1, -1, -1, 'l', -1, 13, -1, 13});
    const auto result = createMaskUntilEnd(camera, mat, square);
    ASSERT_TRUE(result);
    // Red lies at both ends of the hue scale, so its range has to run through 0.
    EXPECT_TRUE(calibrate::hueWraps(*result));
    const auto learned = std::find_if(boxes.begin(), boxes.end(), [](const BoxRecord& b) { return b.title == "Light learned"; });
    ASSERT_NE(learned, boxes.end());
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the phrase.
    EXPECT_EQ(learned->text.rfind("The light's colour range matches ", 0), 0u) << learned->text;
    EXPECT_NE(learned->text.find(" % of the camera picture."), std::string::npos) << learned->text;
    EXPECT_FALSE(asked("No light found"));
}

TEST_F(MaskCreation, LearningWithoutALightSaysSoAndKeepsTheTrackbars) {
    answers["Select a masking method"] = false;
    FakeCamera camera(std::vector<cv::Mat>(10, desktopWithLight({640, 480}, std::nullopt, redLight)), log);
    const cv::Mat mat = calibrate::warpImage({{0, 0}, {640, 0}, {0, 480}, {640, 480}});
    // 'l' in the third pass starts the learning, Enter in the fifth ends it with nothing found,
    // and Enter in the seventh saves the bounds, still wide open.
    typedKeys().type({-1, -1, 'l', -1, 13, -1, 13});
    EXPECT_EQ(createMaskUntilEnd(camera, mat, square), wideOpen);
    EXPECT_TRUE(asked("No light found"));
}

}  // namespace

namespace {

// The text above the trackbars of "Create Mask"; empty when there is none.
std::string guideText() {
    // The window may not exist yet when the camera hook asks, so a missing window gives empty text
    // as well.
    QWidget* window = highguiWindow("Create Mask");
    const auto* guide = window ? window->findChild<QLabel*>("guide") : nullptr;
    return guide ? guide->text().toStdString() : std::string();
}

// The frames left that the guide counts down, or -1 outside learning.
int framesLeft(const std::string& guide) {
    const std::string before = "its colour is learned in ";
    const size_t at = guide.find(before);
    // stoi reads the digits right after the phrase and stops at the first other character.
    return at == std::string::npos ? -1 : std::stoi(guide.substr(at + before.size()));
}

// 'L' with the light off the screen, then no key at all: "Create Mask" says
// what to do, counts the frames down one by one while the light is held, and
// the colour is learned in the frame after the count's last step.
TEST_F(MaskCreation, LearningCountsDownInTheTrackbarWindowAndLearnsWhenItEnds) {
    answers["Select a masking method"] = false;
    std::vector<cv::Mat> frames(8, desktopWithLight({640, 480}, std::nullopt, redLight));
    frames.resize(400, desktopWithLight({640, 480}, cv::Point(320, 240), redLight));
    std::vector<std::string> guides;
    int served = 0;
    // Called before each read with the number of frames served so far, so it sees the guide as the
    // previous pass left it.
    FakeCamera camera(frames, log, [&](int n) {
        served = n;
        const std::string guide = guideText();
        // Only changes are kept, so a text that stays for several frames is one entry.
        if (guides.empty() || guides.back() != guide) guides.push_back(guide);
    });
    int servedAtLearned = -1;
    onBox = [&](const BoxRecord& box) {
        if (box.title != "Light learned") return;
        // The hook ran before the read, so the frame in hand is one more than it was told. If the
        // count began at 10, the box would have to open in frame 18, with served at 17.
        servedAtLearned = served + 1;
        // Enter is typed only now: the learning has to end by the count alone, and this key then
        // saves the result.
        typedKeys().type({13});
    };
    const cv::Mat mat = calibrate::warpImage({{0, 0}, {640, 0}, {0, 480}, {640, 480}});
    typedKeys().type({-1, -1, -1, -1, -1, -1, -1, 'l'});
    const auto result = createMaskUntilEnd(camera, mat, square);
    ASSERT_TRUE(result);
    EXPECT_TRUE(calibrate::hueWraps(*result));
    EXPECT_FALSE(asked("No light found"));

    std::vector<int> counts;
    size_t firstCount = 0;
    for (size_t i = 0; i < guides.size(); ++i) {
        if (framesLeft(guides[i]) < 0) continue;
        // Remembers where the count starts, so that the entry before it is the guide as it stood
        // before 'L'.
        if (counts.empty()) firstCount = i;
        counts.push_back(framesLeft(guides[i]));
    }
    ASSERT_GE(counts.size(), 2u);
    // Without an entry before the count, firstCount - 1 would wrap round to a huge index.
    ASSERT_GE(firstCount, 1u);
    for (size_t i = 1; i < counts.size(); ++i) EXPECT_EQ(counts[i], counts[i - 1] - 1) << "step " << i;
    // The last step is read over by the learning in the same frame.
    EXPECT_EQ(counts.back(), 2);
    // Before 'L' and after learning, the guide tells how to learn.
    const std::string& before = guides[firstCount - 1];
    EXPECT_NE(before.find("press 'L'"), std::string::npos) << before;
    EXPECT_NE(guides.back().find("press 'L'"), std::string::npos) << guides.back();
    // 'L' in the eighth frame; the colour learned as many frames later as
    // the count began with.
    EXPECT_EQ(servedAtLearned, 8 + counts.front());

    const auto learned = std::find_if(boxes.begin(), boxes.end(), [](const BoxRecord& b) { return b.title == "Light learned"; });
    ASSERT_NE(learned, boxes.end());
    // A small light's share must not be rounded down to a bare 0 %.
    EXPECT_EQ(learned->text.find("matches 0 %"), std::string::npos) << learned->text;
}

TEST_F(MaskCreation, EscWhileLearningEndsWithoutLearning) {
    answers["Select a masking method"] = false;
    FakeCamera camera(std::vector<cv::Mat>(200, desktopWithLight({640, 480}, std::nullopt, redLight)), log);
    const cv::Mat mat = calibrate::warpImage({{0, 0}, {640, 0}, {0, 480}, {640, 480}});
    typedKeys().type({-1, -1, 'l', -1, 27});
    EXPECT_FALSE(createMaskUntilEnd(camera, mat, square));
    EXPECT_FALSE(asked("No light found"));
    EXPECT_FALSE(asked("Light learned"));
    // 'l' comes in the third pass and ESC in the fifth, and no frame is read after that.
    EXPECT_EQ(log->reads, 5);
}

// ESC in the very frame the count ends gives up: nothing is learned after it.
TEST_F(MaskCreation, EscInTheCountsLastFrameLearnsNothing) {
    answers["Select a masking method"] = false;
    FakeCamera camera(std::vector<cv::Mat>(400, desktopWithLight({640, 480}, std::nullopt, redLight)), log,
                      [](int) {
                          // A 2 seen before a read means that the count ends in the frame about to
                          // be read, so ESC arrives in the very pass that would learn.
                          if (framesLeft(guideText()) == 2) typedKeys().type({27});
                      });
    const cv::Mat mat = calibrate::warpImage({{0, 0}, {640, 0}, {0, 480}, {640, 480}});
    typedKeys().type({-1, -1, 'l'});
    EXPECT_FALSE(createMaskUntilEnd(camera, mat, square));
    EXPECT_FALSE(asked("No light found"));
    EXPECT_FALSE(asked("Light learned"));
    // Running out of frames would also return no bounds; fewer than 400 reads show that ESC ended
    // it.
    EXPECT_LT(log->reads, 400);
}

// Each way of finding no light says why and what to try.
struct NoLightCase {
    const char* name;
    cv::Mat withLight;
    // A part of the box's text that belongs to this cause alone among the cases.
    const char* why;
};
void PrintTo(const NoLightCase& c, std::ostream* os) { *os << c.name; }

class NoLightFound : public MaskCreation, public ::testing::WithParamInterface<NoLightCase> {};

TEST_P(NoLightFound, SaysWhyAndWhatToTry) {
    const NoLightCase c = GetParam();
    answers["Select a masking method"] = false;
    std::vector<cv::Mat> frames(4, desktopWithLight({640, 480}, std::nullopt, redLight));
    frames.resize(10, c.withLight);
    FakeCamera camera(frames, log);
    const cv::Mat mat = calibrate::warpImage({{0, 0}, {640, 0}, {0, 480}, {640, 480}});
    // 'l' is read on the fourth frame, the last without the change, and Enter in the sixth pass
    // compares with the changed picture. The last Enter saves in the eighth, within ten frames.
    typedKeys().type({-1, -1, -1, 'l', -1, 13, -1, 13});
    EXPECT_EQ(createMaskUntilEnd(camera, mat, square), wideOpen);
    const auto box = std::find_if(boxes.begin(), boxes.end(), [](const BoxRecord& b) { return b.title == "No light found"; });
    ASSERT_NE(box, boxes.end());
    EXPECT_NE(box->text.find(c.why), std::string::npos) << box->text;
    EXPECT_NE(box->text.find("'L'"), std::string::npos) << box->text;
    EXPECT_EQ(box->kind, shell::BoxKind::warning);
}

// Adding 80 to every channel, capped at 255, changes the picture all over and not in one spot. The
// white spot is small enough, but white has no saturation and so no hue to learn.
INSTANTIATE_TEST_SUITE_P(
    Calibration, NoLightFound,
    ::testing::Values(
        NoLightCase{"NoLight", desktopWithLight({640, 480}, std::nullopt, redLight), "Nothing in the camera picture changed"},
        NoLightCase{"ScreenBrightened", desktopWithLight({640, 480}, std::nullopt, redLight) + cv::Scalar::all(80),
                    "Much more than a small spot changed"},
        NoLightCase{"WhiteSpot", desktopWithLight({640, 480}, cv::Point(320, 240), {{255, 255, 255}, {255, 255, 255}}),
                    "white or dark"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PercentCase {
    const char* name;
    double percent;
    const char* text;
};
void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.name; }

class PercentText : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentText, HasThePlacesItNeeds) { EXPECT_EQ(vision::percentText(GetParam().percent), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Calibration, PercentText,
                         ::testing::Values(PercentCase{"None", 0, "0"}, PercentCase{"Speck", 0.004, "less than 0.01"},
                                           PercentCase{"Light", 0.0213, "0.02"}, PercentCase{"Half", 0.5, "0.50"},
                                           PercentCase{"Few", 3.14, "3.1"}, PercentCase{"Many", 42.6, "43"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
