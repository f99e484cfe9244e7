#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/highgui.h"
#include "platform/keys.h"
#include "sharedmodules/messagebox.h"
#include "support/fake_camera.h"

// A message box as the program asked for it.
struct AskedBox {
    std::string title;
    std::string message;
    int kind = 0;
};

// Calibration runs with its boxes answered by title (yes unless told
// otherwise) and standard output captured.
class CalibrationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        sharedmodules::setAnswerer(
            [this](const std::string& title, const std::string& message, int kind) {
                boxes.push_back({title, message, kind});
                if (onBox) onBox(title);
                const auto it = answers.find(title);
                return it == answers.end() || it->second;
            });
        previous = std::cout.rdbuf(out.rdbuf());
    }

    void TearDown() override {
        std::cout.rdbuf(previous);
        sharedmodules::setAnswerer(nullptr);
        restoreCamera();
        platform::scriptKeys({});
        platform::closeAllWindows();
    }

    bool asked(const std::string& title) const {
        for (const AskedBox& box : boxes)
            if (box.title == title) return true;
        return false;
    }

    std::ostringstream out;
    std::streambuf* previous = nullptr;
    std::vector<AskedBox> boxes;
    std::map<std::string, bool> answers;
    std::function<void(const std::string& title)> onBox;
};
