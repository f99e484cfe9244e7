// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/light_colour.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "calibrate/colour_range.h"

namespace calibrate {
namespace {

// A light changes its spot by more than this on some channel.
constexpr int lightStep = 40;
// The coloured part of a light; its core may be burnt out to white.
constexpr int colouredSaturation = 70;
constexpr int colouredValue = 70;
// The spot is a light, not a window opening, up to this share of the picture.
constexpr double largestSpotShare = 0.02;
constexpr int fewestColouredPixels = 5;
// Room left around the colours seen, for a light a little farther off or
// at another angle than while it was learned.
constexpr int hueMargin = 8;
constexpr int saturationMargin = 40;
constexpr int valueMargin = 50;
constexpr int hueCount = 180;
// Fewer pixels than make a light: a speck of noise.
constexpr int screenMatchesAllowed = 10;

// The heart of the largest patch where the light changed the picture: where
// it changed at least half as much as at its strongest, which leaves out the
// rim the light shares with the screen's own colours. Empty, with the reason
// in `why`, when there is no such patch or it is too large for a light.
cv::Mat lightSpot(const cv::Mat& screen, const cv::Mat& withLight, NoLight& why) {
    cv::Mat change, channels[3], strongest, changed, labels, stats, centroids;
    cv::absdiff(withLight, screen, change);
    cv::split(change, channels);
    cv::max(channels[0], channels[1], strongest);
    cv::max(strongest, channels[2], strongest);
    cv::threshold(strongest, changed, lightStep, 255, cv::THRESH_BINARY);
    const int count = cv::connectedComponentsWithStats(changed, labels, stats, centroids, 8, CV_32S);
    int largest = 0;
    for (int i = 1; i < count; ++i)
        if (largest == 0 || stats.at<int>(i, cv::CC_STAT_AREA) > stats.at<int>(largest, cv::CC_STAT_AREA)) largest = i;
    if (largest == 0) {
        why = NoLight::nothingChanged;
        return {};
    }
    if (stats.at<int>(largest, cv::CC_STAT_AREA) > largestSpotShare * double(screen.total())) {
        why = NoLight::tooLarge;
        return {};
    }
    const cv::Mat patch = labels == largest;
    double peak = 0;
    cv::minMaxLoc(strongest, nullptr, &peak, nullptr, nullptr, patch);
    return patch & (strongest >= peak / 2);
}

int percentile(std::vector<int> values, double share) {
    const auto at = values.begin() + static_cast<long>(share * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// The shortest stretch of the hue circle holding all but a few of the hues
// seen, as (first, last); last below first runs through 0.
std::pair<int, int> hueStretch(const std::vector<int>& hues) {
    std::vector<int> histogram(hueCount, 0);
    for (int h : hues) ++histogram[h];
    const int keep = static_cast<int>(std::ceil(0.98 * double(hues.size())));
    std::pair<int, int> best{0, hueCount - 1};
    int bestLength = hueCount;
    for (int first = 0; first < hueCount; ++first) {
        int held = 0;
        for (int length = 1; length < bestLength; ++length) {
            held += histogram[(first + length - 1) % hueCount];
            if (held >= keep) {
                bestLength = length;
                best = {first, (first + length - 1) % hueCount};
                break;
            }
        }
    }
    return best;
}

// The margins below the light's saturation and brightness, as wide as the
// screen's own picture allows: a range that matches the screen itself would
// make the pointer jump there.
// Raised at most to the light's typical saturation and brightness.
void tightenAgainst(const cv::Mat& screen, cv::Vec2i lowest, cv::Vec2i typical, store::MaskParams& bounds) {
    cv::Mat hsv, mask, part;
    cv::cvtColor(screen, hsv, cv::COLOR_BGR2HSV);
    const cv::Vec2i from(std::max(0, lowest[0] - saturationMargin), std::max(0, lowest[1] - valueMargin));
    constexpr int steps = 16;
    for (int step = 0; step <= steps; ++step) {
        bounds.lower[1] = from[0] + (typical[0] - from[0]) * step / steps;
        bounds.lower[2] = from[1] + (typical[1] - from[1]) * step / steps;
        colourMask(hsv, bounds, mask, part);
        if (cv::countNonZero(mask) <= screenMatchesAllowed) return;
    }
}

}  // namespace

cv::Mat screenWithoutLight(const std::vector<cv::Mat>& frames) {
    if (frames.empty()) return {};
    cv::Mat median = frames.front().clone();
    std::vector<uint8_t> values(frames.size());
    const size_t bytes = median.total() * median.elemSize();
    for (size_t i = 0; i < bytes; ++i) {
        for (size_t f = 0; f < frames.size(); ++f) values[f] = frames[f].data[i];
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        median.data[i] = values[values.size() / 2];
    }
    return median;
}

std::optional<store::MaskParams> learnLightColour(const cv::Mat& screen, const cv::Mat& withLight,
                                                  NoLight* why) {
    NoLight problem = NoLight::nothingChanged;
    if (screen.empty() || screen.size() != withLight.size()) {
        if (why) *why = problem;
        return std::nullopt;
    }
    const cv::Mat spot = lightSpot(screen, withLight, problem);
    if (spot.empty()) {
        if (why) *why = problem;
        return std::nullopt;
    }
    cv::Mat hsv;
    cv::cvtColor(withLight, hsv, cv::COLOR_BGR2HSV);
    std::vector<int> hues, saturations, values;
    for (int y = 0; y < hsv.rows; ++y)
        for (int x = 0; x < hsv.cols; ++x) {
            const cv::Vec3b c = hsv.at<cv::Vec3b>(y, x);
            if (!spot.at<uint8_t>(y, x) || c[1] < colouredSaturation || c[2] < colouredValue) continue;
            hues.push_back(c[0]);
            saturations.push_back(c[1]);
            values.push_back(c[2]);
        }
    if (static_cast<int>(hues.size()) < fewestColouredPixels) {
        if (why) *why = NoLight::colourless;
        return std::nullopt;
    }
    const auto [first, last] = hueStretch(hues);
    const int length = (last - first + hueCount) % hueCount + 1;
    store::MaskParams bounds;
    if (length + 2 * hueMargin >= hueCount) {
        bounds.lower[0] = 0;
        bounds.upper[0] = hueCount - 1;
    } else {
        bounds.lower[0] = (first - hueMargin + hueCount) % hueCount;
        bounds.upper[0] = (last + hueMargin) % hueCount;
    }
    bounds.upper[1] = 255;
    bounds.upper[2] = 255;
    tightenAgainst(screen, {percentile(saturations, 0.02), percentile(values, 0.02)},
                   {percentile(saturations, 0.5), percentile(values, 0.5)}, bounds);
    return bounds;
}

}  // namespace calibrate
