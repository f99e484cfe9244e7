// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A recording of an over-exposed light over a desktop showing interface
// colours in the light's own range, through MJPG: the light is found at the
// centre of its core, and never on a patch.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "calibrate/mask.h"
#include "calibrate/warp.h"
#include "support/overexposed_light.h"
#include "track/light_finder.h"

namespace {

struct SceneCase {
    const char* name;
    LightKind kind;
    store::MaskParams bounds;
};
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

// Moving from the first frame, for three seconds: the desktop's colours are
// learnt meanwhile.
constexpr int frameCount = 100;
cv::Point lightAt(int i) { return freePathPoint(i); }

bool onAPatch(cv::Point p) {
    for (const DesktopPatch& patch : desktopPatches())
        if (patch.area.contains(p)) return true;
    return false;
}

struct Outcome {
    int lights = 0, atTheCore = 0, onPatches = 0;
};

class OverexposedLight : public testing::TestWithParam<SceneCase> {
protected:
    static void SetUpTestSuite() { recordings = new std::map<LightKind, std::vector<cv::Mat>>; }
    static void TearDownTestSuite() { delete recordings; }

    // One recording per kind of light, shared by the cases that read it.
    const std::vector<cv::Mat>& recording() {
        auto& frames = (*recordings)[GetParam().kind];
        if (frames.empty()) {
            std::vector<cv::Mat> pictures;
            for (int i = 0; i < frameCount; ++i) pictures.push_back(overexposedPicture(lightAt(i), GetParam().kind, i));
            frames = throughMjpg(pictures, std::string("overexposed_") + GetParam().name);
        }
        return frames;
    }

    Outcome search(bool core) {
        const std::vector<cv::Mat>& frames = recording();
        EXPECT_EQ(frames.size(), static_cast<size_t>(frameCount));
        const cv::Mat mat = calibrate::warpImage(desktopCorners());
        track::LightFinder finder;
        finder.core = core;
        Outcome o;
        for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
            const track::Light found = track::findLight(finder, frames[i], mat, GetParam().bounds);
            const cv::Point truth = lightAt(i);
            if (found && onAPatch(*found)) ++o.onPatches;
            ++o.lights;
            if (found && std::hypot(found->x - truth.x, found->y - truth.y) <= 3) ++o.atTheCore;
        }
        return o;
    }

    static std::map<LightKind, std::vector<cv::Mat>>* recordings;
};
std::map<LightKind, std::vector<cv::Mat>>* OverexposedLight::recordings = nullptr;

TEST_P(OverexposedLight, FoundAtItsCoreAndNeverOnAPatch) {
    const Outcome o = search(true);
    EXPECT_GE(o.atTheCore, std::ceil(0.95 * o.lights)) << o.atTheCore << " of " << o.lights;
    EXPECT_EQ(o.onPatches, 0);
}

// What the search of the colour alone makes of the same recording: the
// scene must be one that leads it astray, or the case above proves nothing.
TEST_P(OverexposedLight, TheColourAloneIsLedAstray) {
    const Outcome o = search(false);
    EXPECT_TRUE(o.atTheCore < 0.95 * o.lights || o.onPatches > 0)
        << o.atTheCore << " of " << o.lights << " at the core, " << o.onPatches << " on patches";
}

INSTANTIATE_TEST_SUITE_P(
    LightCore, OverexposedLight,
    testing::Values(SceneCase{"BlueWithTheAutomaticRange", LightKind::blue, calibrate::automaticMaskParams()},
                    SceneCase{"RedLaserWithAHueRangeThroughZero", LightKind::redLaser, {{160, 60, 60}, {10, 255, 255}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
