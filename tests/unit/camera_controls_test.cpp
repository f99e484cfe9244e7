// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <opencv2/videoio.hpp>

#include "capture/camera_controls.h"

namespace {

using platform::Control;
using Write = std::pair<int, double>;

// Stands for any value in a refused write.
constexpr double anyValue = -1;

// A camera that refuses the given writes, and logs all of them.
struct CameraProperties {
    // Property and value pairs to turn down; a pair with anyValue turns down each write to its
    // property, which works because no expected write has the value -1.
    std::vector<Write> refused;
    std::vector<Write> written;
    // Hands writeControls a callback in place of a device and returns its answer: the controls
    // that the camera keeps for itself.
    std::vector<Control> set(const platform::CameraControls& controls) {
        return platform::writeControls(
            [this](int property, double value) {
                // Logged before the refusal is decided, so written also holds the refused writes.
                // The table test below relies on it: in the "fixed focus" row the last entry is a
                // write that was refused.
                written.emplace_back(property, value);
                for (const Write& r : refused)
                    if (r.first == property && (r.second == anyValue || r.second == value)) return false;
                return true;
            },
            controls);
    }
};

// Sets the exposure alone; the other controls keep their defaults, which the expected white
// balance and focus writes below rest on.
platform::CameraControls exposureOf(int exposure) {
    platform::CameraControls controls;
    controls.exposure = exposure;
    return controls;
}

// Manual exposure after the automatic mode has been on once, the value in
// 100 µs steps, the balance fixed at a display's white, the focus held.
TEST(CameraControls, AreWrittenAsV4L2TakesThem) {
    CameraProperties camera;
    EXPECT_TRUE(camera.set(exposureOf(120)).empty());
    // The vectors are compared whole, so a missing, repeated or reordered write fails. The order
    // matters to a device: in V4L2, 3 is aperture priority and 1 is manual, and an exposure value
    // or a white balance temperature generally takes effect only once the automatic mode is off.
    // The exposure of 120 is passed on unscaled and means 12 ms.
    const std::vector<Write> expected = {{cv::CAP_PROP_AUTO_EXPOSURE, 3}, {cv::CAP_PROP_AUTO_EXPOSURE, 1},
                                         {cv::CAP_PROP_EXPOSURE, 120},    {cv::CAP_PROP_AUTO_WB, 0},
                                         {cv::CAP_PROP_WB_TEMPERATURE, 6500}, {cv::CAP_PROP_AUTOFOCUS, 0}};
    EXPECT_EQ(camera.written, expected);
}

TEST(CameraControls, EveryRefusedWriteNamesWhatTheCameraKeeps) {
    // Exposure and white balance take several writes each, but a control is named once at most:
    // "none at all" refuses both the exposure mode and its value, and kept lists exposure a single
    // time. A refusal of mode 3 alone names nothing, while a refusal of mode 1 does.
    const struct {
        const char* name;
        std::vector<Write> refused;
        std::vector<Control> kept;
    } cases[] = {
        {"all taken", {}, {}},
        // A camera without an automatic mode to start from still takes a value.
        {"no automatic exposure", {{cv::CAP_PROP_AUTO_EXPOSURE, 3}}, {}},
        {"no manual exposure", {{cv::CAP_PROP_AUTO_EXPOSURE, 1}}, {Control::exposure}},
        {"no exposure value", {{cv::CAP_PROP_EXPOSURE, anyValue}}, {Control::exposure}},
        {"automatic white balance only", {{cv::CAP_PROP_AUTO_WB, anyValue}}, {Control::whiteBalance}},
        {"no temperature", {{cv::CAP_PROP_WB_TEMPERATURE, anyValue}}, {Control::whiteBalance}},
        {"fixed focus", {{cv::CAP_PROP_AUTOFOCUS, anyValue}}, {Control::focus}},
        {"none at all",
         {{cv::CAP_PROP_AUTO_EXPOSURE, anyValue}, {cv::CAP_PROP_EXPOSURE, anyValue}, {cv::CAP_PROP_AUTO_WB, anyValue},
          {cv::CAP_PROP_WB_TEMPERATURE, anyValue}, {cv::CAP_PROP_AUTOFOCUS, anyValue}},
         {Control::exposure, Control::whiteBalance, Control::focus}},
    };
    for (const auto& c : cases) {
        // A new camera for each row, so that written.back() can't come from an earlier row.
        CameraProperties camera{c.refused, {}};
        EXPECT_EQ(camera.set(exposureOf(50)), c.kept) << c.name;
        // Whatever one control does, the others are still tried.
        EXPECT_TRUE(camera.written.back() == Write(cv::CAP_PROP_AUTOFOCUS, 0)) << c.name;
    }
}

TEST(CameraControls, TheViewSaysWhatTheCameraMadeOfThem) {
    using State = platform::ControlsAnswer::State;
    // The exposure line appears only when the camera took the exposure; otherwise the control
    // moves into the "keeps its own" line. That line joins its names with commas and puts "and"
    // before the last. While the answer is still awaited there is no line at all.
    const struct {
        platform::ControlsAnswer answer;
        std::vector<std::string> lines;
    } cases[] = {
        {{State::waiting, {}}, {}},
        {{State::answered, {}}, {"Exposure 12.5 ms - yellow pixels are at full brightness"}},
        {{State::answered, {Control::focus}},
         {"Exposure 12.5 ms - yellow pixels are at full brightness", "This camera keeps its own focus"}},
        {{State::answered, {Control::exposure, Control::whiteBalance}},
         {"This camera keeps its own exposure and white balance"}},
        {{State::answered, {Control::exposure, Control::whiteBalance, Control::focus}},
         {"This camera keeps its own exposure, white balance and focus"}},
        {{State::recorded, {}}, {"A recording: shown with the exposure it was made with"}},
    };
    // 125 steps of 100 µs are the 12.5 ms in the expected lines.
    for (const auto& c : cases) EXPECT_EQ(platform::controlsLines(c.answer, exposureOf(125)), c.lines);
}

}  // namespace
