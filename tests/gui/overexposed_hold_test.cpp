// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hold gesture with an over-exposed light on a desktop full of the
// light's own blue, through a whole tracking run with the automatic range.
#include "platform/assets.h"
#include "platform/paths.h"
#include "support/tracking_fixture.h"
#include "platform/assets.h"
#include "platform/paths.h"
#include "support/fake_camera.h"
#include "support/overexposed_light.h"

namespace {

class OverexposedHold : public TrackingFixture {};

TEST_F(OverexposedHold, AStillLightSwitchesToDrawMode) {
    writeFile("data/src/profile.txt",
              "points: [[52, 38], [598, 54], [36, 452], [612, 430]]\n"
              "maskparams: [array([100,  50,  20]), array([130, 255, 255])]");
    // Carried in over ten frames, then held still for thirty: one switch.
    std::vector<cv::Mat> pictures;
    for (int i = 0; i < 40; ++i) pictures.push_back(overexposedPicture(freePathPoint(std::min(i, 10)), LightKind::blue, i));
    const std::vector<cv::Mat> frames = throughMjpg(pictures, "overexposed_hold");
    ASSERT_EQ(frames.size(), pictures.size());
    useFakeCamera(root->devices(), frames);

    trackToTheEnd(root.get());

    const auto plays = cues->waitForPlays(1);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, platform::assetPath(platform::assets::drawingCue));
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
