// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <mpg123.h>

#include "platform/mpg123_sound.h"
#include "base/failure.h"
#include "support/data_dir.h"
#include "support/recording_sound.h"
#include "platform/assets.h"
#include "platform/paths.h"
#include "track/mode_switch.h"

namespace fs = std::filesystem;

namespace {

// tests/fixtures/cue.mp3 is a short spoken word: espeak-ng to WAV, then lame
// at 32 kbit/s mono.
const std::string fixtureCue = std::string(CORVANA_SOURCE_DIR) + "/tests/fixtures/cue.mp3";

// Zeros mean that no such chunk was found, so callers check rate before dividing by it. A frame is
// one sample for each channel.
struct WavLength {
    long rate = 0;
    long frames = 0;
};

// Reads up to four bytes, lowest first, by starting at the highest: 0x10 0x27 becomes 0x2710, or
// 10000. The cast keeps bytes above 0x7f from turning negative, and at() throws when the text is
// too short.
uint32_t little(const std::string& bytes, size_t at, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return v;
}

// Walks the RIFF chunks for the format and the length of the sample data.
WavLength wavLength(const std::string& bytes) {
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 4), "WAVE");
    WavLength length;
    uint32_t blockAlign = 0;
    // Chunks begin after the 12 bytes of RIFF, size and WAVE. Each needs 8 more for its name and
    // size.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const uint32_t size = little(bytes, at + 4, 4);
        if (id == "fmt ") {
            // Offsets count from the chunk's name: 8 bytes of header, then the rate 4 bytes into
            // the format and the block size 12 bytes in.
            length.rate = little(bytes, at + 12, 4);
            blockAlign = little(bytes, at + 20, 2);
        } else if (id == "data" && blockAlign) {
            // The block size comes from the format chunk, which must precede the data. With 2
            // bytes to a frame, 1000 bytes are 500 frames.
            length.frames = size / blockAlign;
        }
        // Chunks are padded to an even length that their size leaves out: a size of 5 moves on by
        // 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return length;
}

double mp3Seconds(const std::string& path) {
    mpg123_handle* decoder = mpg123_new(nullptr, nullptr);
    EXPECT_EQ(mpg123_open(decoder, path.c_str()), MPG123_OK);
    long rate = 0;
    int channels = 0, encoding = 0;
    mpg123_getformat(decoder, &rate, &channels, &encoding);
    // Scanning reads the whole file, so that the length is counted and not estimated from the bit
    // rate.
    mpg123_scan(decoder);
    const double seconds = static_cast<double>(mpg123_length(decoder)) / rate;
    mpg123_delete(decoder);
    return seconds;
}

class WavOutput : public ::testing::Test {
protected:
    DataDir dir;
    // Uses dir, so it must be declared after it.
    const std::string wav = dir.path() + "/out.wav";
};

TEST_F(WavOutput, ACuePlaysToItsEnd) {
    std::vector<std::string> cues = {fixtureCue};
    // The program's own cues are added only where they exist; the fixture is tested in any case.
    for (const char* asset : {platform::assets::drawingCue, platform::assets::draggingCue})
        if (const std::string cue = platform::assetPath(asset); fs::exists(cue))
            cues.push_back(fs::absolute(cue).string());
    for (const std::string& cue : cues) {
        SCOPED_TRACE(cue);
        // The unnamed player is destroyed at the end of this statement, before the file is read
        // back.
        platform::Mpg123Sound("wav", wav).play(cue);
        const WavLength length = wavLength(readFile(wav));
        ASSERT_GT(length.rate, 0);
        // Within one MP3 frame: a player that stops early or drops the last
        // block falls short by at least that much.
        EXPECT_NEAR(static_cast<double>(length.frames) / length.rate, mp3Seconds(cue), 1152.0 / length.rate);
    }
}

struct BadCue {
    const char* name;
    std::function<void()> play;
    std::string saying;
};

TEST_F(WavOutput, ACueThatCannotPlayFailsWithADescription) {
    writeFile("notes.mp3", "These are not MP3 frames at all, only a few words of text.\n");
    writeFile("empty.mp3", "");
    // A folder counts as missing, while an empty file exists and is refused for its content. The
    // last two cases use a good cue, so only the output can be at fault.
    const std::vector<BadCue> cases = {
        {"missing file", [&] { platform::Mpg123Sound("wav", wav).play("data/sound/none.mp3"); },
         "The sound file data/sound/none.mp3 is missing."},
        {"a folder", [&] { platform::Mpg123Sound("wav", wav).play("data"); }, "The sound file data is missing."},
        {"text", [&] { platform::Mpg123Sound("wav", wav).play("notes.mp3"); }, "notes.mp3 is not an MP3 file"},
        {"empty file", [&] { platform::Mpg123Sound("wav", wav).play("empty.mp3"); }, "empty.mp3 is not an MP3 file"},
        {"no such driver", [&] { platform::Mpg123Sound("nosuchdriver", "").play(fixtureCue); },
         "No sound device could be opened with nosuchdriver"},
        {"unwritable output", [&] { platform::Mpg123Sound("wav", "/nonexistent/folder/out.wav").play(fixtureCue); },
         "The sound device cannot play " + fixtureCue},
    };
    for (const BadCue& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.play();
            // Reached only if nothing was thrown. Any exception other than base::Failure leaves
            // the loop and fails the test.
            ADD_FAILURE() << "played";
        } catch (const base::Failure& e) {
            EXPECT_NE(std::string(e.what()).find(c.saying), std::string::npos) << e.what();
        }
    }
}

// The program keeps one player for the whole run: its one output serves cue
// after cue, also when two cue threads overlap, and an output that cannot be
// opened keeps failing the same way instead of being tried again.
TEST_F(WavOutput, OnePlayerServesEveryCue) {
    const double seconds = mp3Seconds(fixtureCue);
    platform::Mpg123Sound player("wav", wav);
    std::vector<std::string> failures;
    std::mutex failuresLock;
    // An exception leaving a thread's function would end the whole process, so failures are
    // collected here, under a lock because two threads may add at once.
    const auto play = [&] {
        try {
            player.play(fixtureCue);
        } catch (const base::Failure& e) {
            const std::lock_guard<std::mutex> guard(failuresLock);
            failures.push_back(e.what());
        }
    };
    play();
    std::thread first(play), second(play);
    // Both threads must have ended before failures is read below without the lock.
    first.join();
    second.join();
    EXPECT_TRUE(failures.empty()) << failures.front();
    const WavLength length = wavLength(readFile(wav));
    ASSERT_GT(length.rate, 0);
    // Three cues were played, yet the file must be as long as one: cues that were appended or
    // mixed into each other would not fit.
    EXPECT_NEAR(static_cast<double>(length.frames) / length.rate, seconds, 1152.0 / length.rate);

    platform::Mpg123Sound broken("nosuchdriver", "");
    for (int cue = 0; cue < 2; ++cue) {
        try {
            broken.play(fixtureCue);
            ADD_FAILURE() << "played";
        } catch (const base::Failure& e) {
            EXPECT_NE(std::string(e.what()).find("No sound device could be opened with nosuchdriver"),
                      std::string::npos)
                << e.what();
        }
    }
}

// The cue runs on a thread nobody waits for: its failure must neither end the
// program nor undo the switch.
TEST_F(WavOutput, AFailingCueStillSwitchesTheMode) {
    const std::string unwritable = dir.path() + "/no such folder/out.wav";
    // The recorder wraps a real player whose output folder does not exist, so it can note the
    // failure of a genuine attempt.
    const auto recorder = std::make_shared<RecordingSound>(std::make_shared<platform::Mpg123Sound>("wav", unwritable));
    EXPECT_TRUE(track::changeMode(false, recorder));
    // The cue plays on another thread, so the test has to wait for its record before looking at
    // it.
    const std::vector<Played> plays = recorder->waitForPlays(1);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, platform::assetPath(platform::assets::drawingCue));
    EXPECT_NE(plays[0].failure.find("failed to open"), std::string::npos) << plays[0].failure;
}

}  // namespace
