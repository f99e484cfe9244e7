// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/overexposed_light.h"

#include <cmath>
#include <cstdio>
#include <unistd.h>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "support/synthetic_video.h"

namespace {

// Makes test pictures of a bright light on a desktop as a camera would see them. The desktop is
// drawn once in display pixels from the patch and white area lists; for each picture a copy gets
// the light, is warped into the camera's view and gets noise from the seed. The results can then
// go through an MJPG file and back, and freePathPoint() supplies positions for a moving light.
const cv::Size display(calibrate::squareSide, calibrate::squareSide);
const cv::Size camera(640, 480);

cv::Mat drawDesktop() {
    cv::Mat picture(display, CV_8UC3, cv::Scalar(58, 54, 52));
    for (const cv::Rect& white : whiteAreas()) cv::rectangle(picture, white, cv::Scalar::all(255), cv::FILLED);
    for (const DesktopPatch& patch : desktopPatches()) {
        // Equal sides mean a circle: {110, 700, 120, 120} gives centre (170, 760) and radius 60. A
        // patch meant as a square would come out round.
        if (patch.area.width == patch.area.height)  // the logo is round
            cv::circle(picture, (patch.area.tl() + patch.area.br()) / 2, patch.area.width / 2, patch.bgr,
                       cv::FILLED, cv::LINE_AA);
        else
            cv::rectangle(picture, patch.area, patch.bgr, cv::FILLED);
    }
    return picture;
}

// The light drawn on its own black layer and added: a clipped white core
// with the faintest tint, a thin halo from pale to deep colour, and bloom
// round it all.
void addLight(cv::Mat& picture, cv::Point at, LightKind kind) {
    const bool blue = kind == LightKind::blue;
    const cv::Scalar deep = blue ? cv::Scalar(255, 100, 30) : cv::Scalar(70, 20, 255);
    const cv::Scalar pale = blue ? cv::Scalar(255, 170, 120) : cv::Scalar(225, 150, 255);
    const cv::Scalar core = blue ? cv::Scalar(255, 250, 246) : cv::Scalar(248, 246, 255);
    // Everything of the light lies within 80 pixels of its centre.
    const cv::Rect near = cv::Rect(at.x - 80, at.y - 80, 161, 161) & cv::Rect({0, 0}, picture.size());
    // The crop may be cut at the picture's edge, so the centre is not always (80, 80): for a light
    // at (50, 500) the crop starts at (0, 420) and the centre is (50, 80).
    const cv::Point centre = at - near.tl();
    // part shares its pixels with picture, so writing to it changes the picture itself.
    cv::Mat part = picture(near), layer(near.size(), CV_8UC3, cv::Scalar::all(0)), bloom;
    // The blur reaches about 36 pixels, three times its sigma, so the bloom ends near 40 + 36 =
    // 76, inside the crop.
    cv::circle(layer, centre, 40, deep * 0.45, cv::FILLED, cv::LINE_AA);
    cv::GaussianBlur(layer, bloom, cv::Size(0, 0), 12);
    layer.setTo(cv::Scalar::all(0));
    // Largest disc first, each smaller one painted over it: deep colour is left from 15 to 21
    // pixels, pale from 11 to 15.
    cv::circle(layer, centre, 21, deep, cv::FILLED, cv::LINE_AA);
    cv::circle(layer, centre, 15, pale, cv::FILLED, cv::LINE_AA);
    cv::circle(layer, centre, 11, core, cv::FILLED, cv::LINE_AA);
    cv::GaussianBlur(layer, layer, cv::Size(0, 0), 1.5);
    cv::add(part, bloom, part);
    // The light outshines what lies under it.
    cv::Mat lit;
    cv::cvtColor(layer, lit, cv::COLOR_BGR2GRAY);
    // The mask keeps the layer's black surroundings from wiping out the desktop and the bloom just
    // added. Both deep colours have a grey value near 96, so the cut falls in the blurred rim.
    layer.copyTo(part, lit > 40);
}

}  // namespace

const std::vector<DesktopPatch>& desktopPatches() {
    static const std::vector<DesktopPatch> patches = {
        {{80, 120, 330, 44}, cv::Scalar(0xe4, 0x84, 0x35)},   // #3584e4 selection bar
        {{560, 90, 300, 40}, cv::Scalar(0xe9, 0xae, 0x3d)},   // #3daee9 title bar of a window
        {{620, 640, 260, 190}, cv::Scalar(0xd7, 0x78, 0x00)}, // #0078d7 blue window
        {{110, 700, 120, 120}, cv::Scalar(0xe4, 0x84, 0x35)}, // a round logo
        {{900, 20, 60, 40}, cv::Scalar(0x24, 0x1b, 0xe0)},    // #e01b24 close button
    };
    return patches;
}

const std::vector<cv::Rect>& whiteAreas() {
    static const std::vector<cv::Rect> areas = {{560, 130, 300, 160}, {300, 860, 24, 24}};
    return areas;
}

// Top left, top right, bottom left, bottom right: the order of the from points in
// overexposedPicture().
store::Corners desktopCorners() { return {{52, 38}, {598, 54}, {36, 452}, {612, 430}}; }

cv::Mat overexposedPicture(std::optional<cv::Point> light, LightKind kind, int seed) {
    static const cv::Mat desktop = drawDesktop();
    // addLight() draws in place, so the shared desktop has to be copied first.
    cv::Mat shown = desktop.clone();
    if (light) addLight(shown, *light, kind);
    const store::Corners corners = desktopCorners();
    // These corners are written out as 1000, so they have to agree with calibrate::squareSide.
    const std::vector<cv::Point2f> from = {{0, 0}, {1000, 0}, {0, 1000}, {1000, 1000}};
    const std::vector<cv::Point2f> to(corners.begin(), corners.end());
    cv::Mat picture;
    cv::warpPerspective(shown, picture, cv::getPerspectiveTransform(from, to), camera, cv::INTER_AREA,
                        cv::BORDER_CONSTANT, cv::Scalar::all(20));
    // Signed 16 bits hold negative noise and sums above 255; the conversion back clips, so 254 + 5
    // becomes 255.
    cv::Mat noise(camera, CV_16SC3), wide;
    cv::RNG(seed).fill(noise, cv::RNG::NORMAL, 0, 3);
    picture.convertTo(wide, CV_16SC3);
    cv::Mat(wide + noise).convertTo(picture, CV_8UC3);
    return picture;
}

std::vector<cv::Mat> throughMjpg(const std::vector<cv::Mat>& pictures, const std::string& name) {
    // The process id keeps test processes running side by side from sharing a file.
    const std::string path = testing::TempDir() + name + "_" + std::to_string(getpid()) + ".avi";
    writeRecording(path, pictures);
    std::vector<cv::Mat> frames = readRecording(path);
    std::remove(path.c_str());
    return frames;
}

cv::Point freePathPoint(int i) {
    // Starts at (620, 470) for i = 0 and reaches (585, 573) at i = 10; x stays within 320 to 620
    // and y within 340 to 600.
    const double t = i * 0.07;
    return {cvRound(470 + 150 * std::cos(t)), cvRound(470 + 130 * std::sin(1.3 * t))};
}
