// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>

#include "highgui/highgui.h"
#include "support/boxes.h"
#include "support/fake_camera.h"

// Calibration runs with its boxes answered by title (yes unless told
// otherwise) and standard output captured.
class CalibrationFixture : public ::testing::Test {
protected:
    void SetUp() override { previous = std::cout.rdbuf(out.rdbuf()); }

    void TearDown() override {
        std::cout.rdbuf(previous);
        platform::closeAllWindows();
    }

    // Corners echoed so far, one line each.
    size_t echoedCorners() const {
        const std::string text = out.str();
        return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    }

    bool asked(const std::string& title) const { return user.asked(title); }

    std::ostringstream out;
    std::streambuf* previous = nullptr;
    BoxAnswers user{true};
    std::vector<BoxRecord>& boxes = user.boxes;
    std::map<std::string, bool>& answers = user.answers;
    std::function<void(const BoxRecord&)>& onBox = user.onBox;
};
