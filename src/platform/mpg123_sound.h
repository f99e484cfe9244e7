#pragma once
#include <string>

#include "platform/sound.h"

namespace platform {

// Decodes with libmpg123 and plays with libout123, one pair of handles per
// cue, so cues on several threads never share one.
class Mpg123Sound : public Sound {
public:
    // The sound card through PulseAudio or ALSA. The library's default list
    // is never used: on a machine without sound it probes for seconds and
    // then hangs.
    Mpg123Sound();
    // Any out123 driver and device; the "wav" driver takes a file name,
    // which lets tests hear a cue without a sound card.
    Mpg123Sound(std::string driver, std::string device);

    void play(const std::string& path) override;

private:
    std::string driver_;
    std::string device_;
};

}  // namespace platform
