// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "base/failure.h"

using calibrate::CornerRoles;

namespace {

// Tests how four clicked corners are given their roles and turned into the matrix that straightens
// a frame into a 1000 by 1000 square. The role cases run through every click order, and the first
// of them also supplies the corners for the two matrix tests that follow. The last tests cover
// wrong numbers of corners and the warping of a whole frame. Points are image pixels with y
// growing downwards, so "top" means the smaller y.
struct RoleCase {
    const char* name;
    store::Corners clicked;
    CornerRoles roles;
};

// The expected roles follow one rule: sorted by x, then y, the first two points are the left pair
// and the others the right pair, and the smaller y in a pair is its top. With three on one line
// the order is (2,1), (2,5), (2,9), (7,7), so the right pair is (2,9) and (7,7), and (7,7) is top
// right because 7 < 9.
const std::vector<RoleCase> roleCases = {
    {"worked example", {{598, 91}, {95, 412}, {102, 87}, {590, 405}}, {{102, 87}, {598, 91}, {95, 412}, {590, 405}}},
    {"equal x", {{5, 5}, {5, 1}, {9, 3}, {9, 8}}, {{5, 1}, {9, 3}, {5, 5}, {9, 8}}},
    {"a pair with equal y", {{1, 5}, {3, 5}, {8, 0}, {9, 9}}, {{1, 5}, {8, 0}, {3, 5}, {9, 9}}},
    {"three on one vertical line", {{2, 9}, {2, 1}, {2, 5}, {7, 7}}, {{2, 1}, {7, 7}, {2, 5}, {2, 9}}},
};

void expectRoles(const CornerRoles& got, const CornerRoles& want) {
    EXPECT_EQ(got.topLeft, want.topLeft);
    EXPECT_EQ(got.topRight, want.topRight);
    EXPECT_EQ(got.bottomLeft, want.bottomLeft);
    EXPECT_EQ(got.bottomRight, want.bottomRight);
}

// Works in double because neighbouring float values near 1000 lie about 6e-5 apart, too coarse for
// the 1e-6 tolerance used on the result.
cv::Point2d mapped(const cv::Mat& mat, cv::Point p) {
    std::vector<cv::Point2d> out;
    cv::perspectiveTransform(std::vector<cv::Point2d>{cv::Point2d(p)}, out, mat);
    return out[0];
}

TEST(ScreenMapping, CornersTakeTheirRolesInEveryClickOrder) {
    for (const RoleCase& c : roleCases) {
        store::Corners order = c.clicked;
        // next_permutation reaches every order only when it starts from the lowest one under the
        // same comparison. Comparing y as well keeps points with equal x distinct; by x alone, the
        // case with three on one line would run 4 orders instead of 24.
        std::sort(order.begin(), order.end(), [](cv::Point a, cv::Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        do {
            SCOPED_TRACE(c.name + std::string(" clicked as ") + std::to_string(order[0].x) + "," +
                         std::to_string(order[0].y) + " first");
            expectRoles(calibrate::orderCorners(order), c.roles);
        } while (std::next_permutation(order.begin(), order.end(), [](cv::Point a, cv::Point b) {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        }));
    }
}

TEST(ScreenMapping, EveryClickOrderGivesTheSameMatrix) {
    store::Corners order = roleCases[0].clicked;
    const cv::Mat first = calibrate::warpImage(order);
    int orders = 0;
    // Comparing x alone is enough here, since the four x values 95, 102, 590 and 598 all differ.
    std::sort(order.begin(), order.end(), [](cv::Point a, cv::Point b) { return a.x < b.x; });
    do {
        EXPECT_EQ(cv::norm(calibrate::warpImage(order), first, cv::NORM_INF), 0.0);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end(), [](cv::Point a, cv::Point b) { return a.x < b.x; }));
    // Four distinct points have 4! = 24 orders, so this proves that none was skipped.
    EXPECT_EQ(orders, 24);
}

TEST(ScreenMapping, MatrixCarriesEachCornerToItsTarget) {
    const CornerRoles roles = roleCases[0].roles;
    const cv::Mat mat = calibrate::warpImage(roleCases[0].clicked);
    ASSERT_EQ(mat.type(), CV_64F);
    ASSERT_EQ(mat.size(), cv::Size(3, 3));
    // The far targets are 1000, the outer edge of the square, and not 999, its last pixel index.
    const std::vector<std::pair<cv::Point, cv::Point2d>> targets = {
        {roles.topLeft, {0, 0}}, {roles.topRight, {1000, 0}}, {roles.bottomLeft, {0, 1000}}, {roles.bottomRight, {1000, 1000}}};
    for (const auto& [corner, target] : targets) {
        const cv::Point2d got = mapped(mat, corner);
        EXPECT_NEAR(got.x, target.x, 1e-6);
        EXPECT_NEAR(got.y, target.y, 1e-6);
    }
}

TEST(ScreenMapping, OnlyFourCornersMakeAMatrix) {
    for (const store::Corners& points : {store::Corners{}, store::Corners{{1, 1}, {5, 1}, {1, 5}},
                                         store::Corners{{1, 1}, {5, 1}, {1, 5}, {5, 5}, {9, 9}}}) {
        try {
            calibrate::warpImage(points);
            // Reached only if warpImage returned instead of throwing.
            ADD_FAILURE() << points.size() << " corners made a matrix";
        } catch (const base::Failure& e) {
            EXPECT_NE(std::string(e.what()).find("expected four corners"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("found " + std::to_string(points.size())), std::string::npos);
        }
    }
}

// A frame whose display is a bright quadrilateral on black: straightened, the
// display fills the working square and the buffer is kept from frame to frame.
TEST(ScreenMapping, WarpedFrameFillsTheWorkingSquareInAReusedBuffer) {
    const store::Corners display = {{598, 91}, {95, 412}, {102, 87}, {590, 405}};
    cv::Mat frame(480, 640, CV_8UC3, cv::Scalar::all(0));
    // Goes round the display's edge, because fillConvexPoly joins the points in the order given;
    // in the click order above, the sides would cross.
    const std::vector<cv::Point> outline = {{102, 87}, {598, 91}, {590, 405}, {95, 412}};
    cv::fillConvexPoly(frame, outline, cv::Scalar(255, 255, 255));
    const cv::Mat mat = calibrate::warpImage(display);
    cv::Mat warped;
    calibrate::warpFrame(frame, mat, warped);
    ASSERT_EQ(warped.size(), cv::Size(1000, 1000));
    ASSERT_EQ(warped.type(), frame.type());
    const uchar* buffer = warped.data;
    calibrate::warpFrame(frame, mat, warped);
    // An unchanged address shows that the second warp wrote into the first one's memory instead of
    // allocating anew.
    EXPECT_EQ(warped.data, buffer);
    // The points stay 20 pixels inside the square, clear of the edges where interpolation can mix
    // in the black surround.
    for (cv::Point p : {cv::Point(20, 20), cv::Point(980, 20), cv::Point(20, 980), cv::Point(980, 980), cv::Point(500, 500)})
        EXPECT_EQ(warped.at<cv::Vec3b>(p), cv::Vec3b(255, 255, 255)) << p;
}

}  // namespace
