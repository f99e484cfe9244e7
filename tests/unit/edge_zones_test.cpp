// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The zones beyond the screen's edges, found in the camera's own pixels.
#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "support/synthetic_video.h"
#include "track/edge_zones.h"

namespace {

using track::Edge;

TEST(EdgeZones, APointOfTheRingBelongsToTheEdgeItIsFarthestBeyond) {
    const struct {
        cv::Point2d square;
        std::optional<Edge> edge;
    } cases[] = {
        {{500, 500}, std::nullopt},
        {{0, 0}, std::nullopt},
        {{-1, 500}, Edge::left},
        {{-250, 500}, Edge::left},
        {{-251, 500}, std::nullopt},
        {{1000.5, 10}, Edge::right},
        {{1250, 999}, Edge::right},
        {{500, -3}, Edge::top},
        {{500, 1249}, Edge::bottom},
        {{500, 1251}, std::nullopt},
        {{-10, -200}, Edge::top},
        {{-200, -10}, Edge::left},
        {{1100, 1200}, Edge::bottom},
        {{-100, 1300}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(track::zoneOf(c.square), c.edge) << c.square.x << ", " << c.square.y;
}

// The screen fills the middle of a 400 x 400 picture, from 100 to 300 on
// both axes: the square is the picture stretched 5 times, and a zone 250
// wide on the square is 50 camera pixels wide.
class ZonesInThePicture : public ::testing::Test {
protected:
    const cv::Size picture{400, 400};
    const cv::Mat mat = calibrate::warpImage({{100, 100}, {300, 100}, {100, 300}, {300, 300}});
    const store::MaskParams blue{{100, 120, 60}, {130, 255, 255}};
    const std::shared_ptr<const track::RangeTable> table = track::rangeTableFor(blue);
    const std::array<bool, 4> all{true, true, true, true};
};

TEST_F(ZonesInThePicture, TheLightIsFoundBeyondTheEdgeItShowsBeyond) {
    const track::EdgeZones zones = track::buildEdgeZones(mat, picture, all, table);
    const struct {
        std::optional<cv::Point> light;
        std::optional<Edge> edge;
    } cases[] = {
        {cv::Point(70, 200), Edge::left},      {cv::Point(330, 150), Edge::right},
        {cv::Point(200, 70), Edge::top},       {cv::Point(250, 335), Edge::bottom},
        {cv::Point(200, 200), std::nullopt},   // on the screen: not in any zone
        {cv::Point(25, 200), std::nullopt},    // farther than a quarter of the screen
        {cv::Point(380, 380), std::nullopt},   // the ring's corner is farther still
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.light ? std::to_string(c.light->x) + ", " + std::to_string(c.light->y) : "no light");
        EXPECT_EQ(track::edgeOfLight(zones, lightPicture(picture, c.light)), c.edge);
    }
}

TEST_F(ZonesInThePicture, OnlyTheEdgesAskedForAreSearched) {
    const track::EdgeZones rightOnly = track::buildEdgeZones(mat, picture, {false, true, false, false}, table);
    EXPECT_EQ(track::edgeOfLight(rightOnly, lightPicture(picture, cv::Point(330, 200))), Edge::right);
    for (const cv::Point elsewhere : {cv::Point(70, 200), cv::Point(200, 70), cv::Point(200, 330)})
        EXPECT_EQ(track::edgeOfLight(rightOnly, lightPicture(picture, elsewhere)), std::nullopt)
            << elsewhere.x << ", " << elsewhere.y;
}

// A speck of the light's colour is noise, as on the screen: what counts is
// the area it covers on the square. Here a picture pixel covers 1.5625
// square pixels, and every other row is looked at, each pixel standing for
// two: a row of 3 is 9.4 square pixels, short of the 10 the screen needs,
// one of 4 is enough.
TEST_F(ZonesInThePicture, ASpeckIsNoLight) {
    const cv::Size big(1600, 1600);
    const cv::Mat fine = calibrate::warpImage({{400, 400}, {1200, 400}, {400, 1200}, {1200, 1200}});
    const track::EdgeZones zones = track::buildEdgeZones(fine, big, all, table);
    cv::Mat frame = lightPicture(big, std::nullopt);
    const cv::Vec3b blueish(255, 80, 0);
    for (int x = 300; x < 303; ++x) frame.at<cv::Vec3b>(800, x) = blueish;
    EXPECT_EQ(track::edgeOfLight(zones, frame), std::nullopt) << "3 pixels";
    frame.at<cv::Vec3b>(800, 303) = blueish;
    EXPECT_EQ(track::edgeOfLight(zones, frame), Edge::left) << "4 pixels";
}

// Zones reach only as far as the camera sees: a screen that fills the
// picture has none, one against its left side only the other three.
TEST_F(ZonesInThePicture, ZonesAreClippedToThePicture) {
    const cv::Mat filling = calibrate::warpImage({{0, 0}, {400, 0}, {0, 400}, {400, 400}});
    EXPECT_TRUE(track::buildEdgeZones(filling, picture, all, table).spans.empty());

    const cv::Mat leftSide = calibrate::warpImage({{0, 100}, {200, 100}, {0, 300}, {200, 300}});
    const track::EdgeZones zones = track::buildEdgeZones(leftSide, picture, all, table);
    std::array<int, 4> pixels{};
    for (const track::EdgeZones::Span& span : zones.spans) {
        EXPECT_LT(span.begin, span.end);
        EXPECT_LE(span.end, picture.width);
        pixels[static_cast<size_t>(span.edge)] += span.end - span.begin;
    }
    EXPECT_EQ(pixels[0], 0) << "nothing left of the picture";
    EXPECT_GT(pixels[1], 0);
    EXPECT_GT(pixels[2], 0);
    EXPECT_GT(pixels[3], 0);
}

}  // namespace
