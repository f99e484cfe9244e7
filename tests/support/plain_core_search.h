// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search with the light's core and the screen's colours left out,
// written as plain OpenCV calls over the whole square with fresh pictures
// every frame: the yardstick the tuned search must agree with when core is
// on. It keeps what a run keeps from frame to frame: how long each pixel
// has been in range, and the light it follows.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "store/profile.h"

class PlainCoreSearch {
public:
    // A frame in range counts 4 (up to 255), one out takes 1 back; from 240
    // on a pixel is the screen's.
    static constexpr int screenCount = 240, stepIn = 4, heldLightPace = 8;

    std::optional<cv::Point> find(const cv::Mat& frame, const cv::Mat& mat, const store::MaskParams& b) {
        const cv::Size square(calibrate::squareSide, calibrate::squareSide);
        cv::Mat warped;
        cv::warpPerspective(frame, warped, mat, square);
        const cv::Mat colour = colourMask(warped, b);
        if (stayed_.empty()) stayed_ = cv::Mat::zeros(square, CV_8UC1);

        const cv::Mat lit = colour & (stayed_ < screenCount);
        cv::Mat step(square, CV_8UC1, cv::Scalar(stepIn));
        if (frames_++ % heldLightPace != 0) step(held_ & cv::Rect({0, 0}, square)).setTo(0);
        cv::Mat next = stayed_ + step;  // saturates at 255
        const cv::Mat less = stayed_ - 1;
        less.copyTo(next, colour == 0);
        stayed_ = next;

        std::vector<std::vector<cv::Point>> contours;
        cv::findContours(lit, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
        std::vector<cv::Rect> blobs;
        std::vector<cv::Point> centres;
        // Blobs lying three quarters or more within 6 pixels of what was the
        // screen's colours before this frame are the fringes where those
        // colours meet others.
        cv::Mat nearScreen;
        cv::dilate((stayed_ >= screenCount) & ~lit, nearScreen, cv::getStructuringElement(cv::MORPH_RECT, {13, 13}));
        for (const auto& contour : contours) {
            if (cv::contourArea(contour) <= 10) continue;
            const cv::Rect r = cv::boundingRect(contour);
            if (4 * cv::countNonZero(lit(r) & nearScreen(r)) >= 3 * cv::countNonZero(lit(r))) continue;
            blobs.push_back(r);
            centres.push_back(centreOf(r));
        }

        std::vector<cv::Mat> channels;
        cv::split(warped, channels);
        const cv::Mat lowest = cv::min(cv::min(channels[0], channels[1]), channels[2]);
        const cv::Mat highest = cv::max(cv::max(channels[0], channels[1]), channels[2]);
        const cv::Mat white = (lowest >= 160) & (highest >= 230);
        int bestArea = 0;
        std::optional<size_t> cored;
        for (size_t i = 0; i < blobs.size(); ++i) {
            const int area = cv::countNonZero(white(blobs[i]));
            const cv::Rect box = cv::boundingRect(white(blobs[i])) + blobs[i].tl();
            const int shorter = std::min(box.width, box.height), longer = std::max(box.width, box.height);
            const bool real = area >= 3 && longer <= 3 * shorter && 4 * area >= box.area();
            if (real && area > bestArea) bestArea = area, cored = i;
        }

        std::optional<cv::Point> light;
        cv::Rect blob;
        bool several = false;
        for (const cv::Point& c : centres) several |= c != centres.front();
        if (cored) {
            // The pieces of a cut halo that come within 6 pixels of the
            // chosen one are the same light; its core is looked for anew
            // over all of them.
            blob = blobs[*cored];
            const cv::Rect near(blob.x - 6, blob.y - 6, blob.width + 12, blob.height + 12);
            for (const cv::Rect& r : blobs)
                if ((r & near).area() > 0) blob |= r;
            light = centreOf(cv::boundingRect(white(blob)) + blob.tl());
        } else if (several) {
            cv::Mat masked = cv::Mat::zeros(square, CV_8UC3), grey, blurred;
            warped.copyTo(masked, lit);
            cv::cvtColor(masked, grey, cv::COLOR_BGR2GRAY);
            cv::GaussianBlur(grey, blurred, cv::Size(5, 5), 0);
            cv::Point at;
            cv::minMaxLoc(blurred, nullptr, nullptr, nullptr, &at);
            light = at;
            for (const cv::Rect& r : blobs)
                if (r.contains(at)) blob = r;
        } else if (!centres.empty()) {
            light = centres.back();
            blob = blobs.back();
        }
        follow(light, blob);
        return light;
    }

private:
    static cv::Point centreOf(cv::Rect r) { return {(r.x + (r.x + r.width)) / 2, (r.y + (r.y + r.height)) / 2}; }

    static cv::Mat colourMask(const cv::Mat& warped, const store::MaskParams& b) {
        cv::Mat hsv, mask, fromZero;
        cv::cvtColor(warped, hsv, cv::COLOR_BGR2HSV);
        const bool wraps = b.lower[0] > b.upper[0];
        cv::inRange(hsv, cv::Scalar(b.lower[0], b.lower[1], b.lower[2]),
                    cv::Scalar(wraps ? 179 : b.upper[0], b.upper[1], b.upper[2]), mask);
        if (wraps) {
            cv::inRange(hsv, cv::Scalar(0, b.lower[1], b.lower[2]), cv::Scalar(b.upper[0], b.upper[1], b.upper[2]),
                        fromZero);
            mask |= fromZero;
        }
        return mask;
    }

    // The light followed: the same one while its blobs meet from frame to
    // frame; once it has moved 15 pixels from where it was first seen, its
    // blob is learnt slowly in the next frame.
    void follow(const std::optional<cv::Point>& light, cv::Rect blob) {
        if (!light || blob.empty()) {
            last_.reset();
            travelled_ = false;
            held_ = cv::Rect();
            return;
        }
        if (last_ && (blob & *last_).area() > 0) {
            travelled_ = travelled_ || std::hypot(light->x - start_.x, light->y - start_.y) >= 15;
        } else {
            start_ = *light;
            travelled_ = false;
        }
        last_ = blob;
        held_ = travelled_ ? blob : cv::Rect();
    }

    cv::Mat stayed_;
    long long frames_ = 0;
    cv::Rect held_;
    std::optional<cv::Rect> last_;
    cv::Point start_;
    bool travelled_ = false;
};
