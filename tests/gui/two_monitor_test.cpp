// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a real X server with two monitors: listing them, refusing a
// monitor that is not there, and tracking a recording onto the second one,
// with the pointer read back from that server after every move.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "calibrate/warp.h"
#include "store/profile.h"
#include "support/data_dir.h"
#include "support/synthetic_video.h"
#include "support/two_monitor_xorg.h"
#include "track/light_finder.h"
#include "track/pointer.h"

namespace {

const std::string profileText =
    "points: [[0, 0], [200, 0], [0, 200], [200, 200]]\n"
    "maskparams: [array([100,  50,  20]), array([130, 255, 255])]";

class TwoMonitors : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xorg.problem().empty()) GTEST_SKIP() << "no two-monitor X server here: " << xorg.problem();
    }

    QProcess* program(const QStringList& arguments, const QStringList& extraEnvironment = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", QString::fromStdString(xorg.display()));
        for (const char* name : {"CORVANA_CAMERA", "CORVANA_POINTER", "CORVANA_SCREEN", "WAYLAND_DISPLAY"})
            environment.remove(name);
        environment.insert("XDG_SESSION_TYPE", "x11");
        for (const QString& pair : extraEnvironment) environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
        process.setProcessEnvironment(environment);
        process.start(CORVANA_BINARY, QStringList({"--config-dir", QString::fromStdString(dir.path())}) + arguments);
        return &process;
    }

    DataDir dir;
    TwoMonitorXorg xorg;
    QProcess process;
};

TEST_F(TwoMonitors, ListScreensNamesBothWithTheirGeometry) {
    QProcess* run = program({"--list-screens"});
    ASSERT_TRUE(run->waitForFinished(60000));
    EXPECT_EQ(run->exitCode(), 0);
    EXPECT_EQ(run->readAllStandardOutput().toStdString(),
              "DUMMY0 1280x720 at 0,0 primary\nDUMMY1 1024x768 at 1280,0\n");
}

TEST_F(TwoMonitors, AMonitorThatIsNotThereEndsWithStatusTwoNamingTheOnesThatAre) {
    QProcess* run = program({"--screen", "NOPE"});
    ASSERT_TRUE(run->waitForFinished(60000));
    EXPECT_EQ(run->exitCode(), 2);
    const std::string err = run->readAllStandardError().toStdString();
    EXPECT_NE(err.find("no monitor named 'NOPE'"), std::string::npos) << err;
    EXPECT_NE(err.find("DUMMY0, DUMMY1"), std::string::npos) << err;
}

// The reference positions: what the light finder makes of the recording's
// frames as the program decodes them, scaled onto DUMMY1 and moved by its
// corner, in whole pixels as XTest places them.
using Place = std::pair<int, int>;

std::vector<Place> referencePositions(const std::string& recording) {
    const store::Calibration calibration = store::parseProfile(profileText);
    const cv::Mat mat = calibrate::warpImage(calibration.points);
    track::LightFinder finder;
    std::vector<Place> positions;
    for (const cv::Mat& frame : readRecording(recording)) {
        const track::Light light = track::findLight(finder, frame, mat, calibration.maskparams);
        if (!light) continue;
        const cv::Point2d at = track::screenPosition(*light, 1024, 768, {1280, 0});
        positions.push_back({static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))});
    }
    return positions;
}

TEST_F(TwoMonitors, TracksARecordingOntoTheSecondMonitor) {
    // Moving all the time, so that drag mode holds: three frames at each of a
    // row of places across the working square.
    std::vector<cv::Mat> frames;
    for (int i = 0; i < 14; ++i)
        for (int repeat = 0; repeat < 3; ++repeat)
            frames.push_back(lightPicture({200, 200}, cv::Point(30 + 10 * i, 40 + 8 * i)));
    const std::string recording = dir.path() + "/across.avi";
    writeRecording(recording, frames);
    const std::vector<Place> reference = referencePositions(recording);
    ASSERT_EQ(reference.size(), frames.size());
    const std::set<Place> allowed(reference.begin(), reference.end());

    // By --screen for one start, and by the choice saved in corvana.conf.
    const struct {
        const char* name;
        QStringList arguments;
        std::string conf;
        std::string size;
    } cases[] = {
        {"command line", {"--screen", "DUMMY1"}, "", "wsize: 1280\nhsize: 720"},
        {"saved choice", {}, "[screen]\nname=DUMMY1\n", "wsize: 1024\nhsize: 768"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir.path() + "/settings.txt",
                  "theme: dark\n" + c.size + "\nstartup: True\nminimizeToTray: False");
        writeFile(dir.path() + "/profile.txt", profileText);
        if (!c.conf.empty()) writeFile(dir.path() + "/corvana.conf", c.conf);
        const Place away(3, 3);
        xorg.movePointer(away.first, away.second);

        program(c.arguments, {"CORVANA_CAMERA=" + QString::fromStdString(recording)});
        std::vector<Place> seen;
        const Place last = reference.back();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < giveUp && (seen.empty() || seen.back() != last)) {
            const Place at = xorg.pointer();
            if (at != away && (seen.empty() || seen.back() != at)) seen.push_back(at);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        process.terminate();
        process.waitForFinished(30000);

        ASSERT_FALSE(seen.empty()) << "the pointer never moved";
        EXPECT_EQ(seen.back(), last);
        for (const Place& at : seen)
            EXPECT_TRUE(allowed.count(at)) << "pointer at " << at.first << "," << at.second;
        EXPECT_GE(seen.size(), 2u) << "the pointer moved only once";
    }
}

}  // namespace
