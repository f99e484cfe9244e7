// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mpg123_sound.h"

#include <QCoreApplication>
#include <filesystem>
#include <memory>
#include <vector>

#include <mpg123.h>
#include <out123.h>

#include "base/failure.h"

namespace platform {
namespace {

// Plays one MP3 file per call through an output device that outlives the call. Each call sets up
// its own decoder and learns the file's format, then takes the lock, starts the shared device in
// that format and feeds it decoded blocks until the decoder is done. The device is opened on first
// need, and the text of a failed opening is kept and thrown again. Errors leave as base::Failure,
// with the handles freed or stopped by their owners on the way out.
struct DecoderDelete {
    void operator()(mpg123_handle* h) const { mpg123_delete(h); }
};
struct OutputDelete {
    void operator()(out123_handle* h) const { out123_del(h); }
};
using Decoder = std::unique_ptr<mpg123_handle, DecoderDelete>;
using Output = std::unique_ptr<out123_handle, OutputDelete>;

struct Format {
    long rate = 0;
    int channels = 0;
    int encoding = 0;
};

// Signed 16-bit at every rate the decoder knows: every output driver takes it.
Decoder openDecoder(const std::string& path) {
    // The error_code overload does not throw, so a path that cannot be examined is reported as
    // missing too.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored))
        throw base::Failure(QCoreApplication::translate("Sound", "The sound file %1 is missing.").arg(QString::fromStdString(path)).toStdString());
    int error = MPG123_OK;
    Decoder decoder(mpg123_new(nullptr, &error));
    if (!decoder)
        throw base::Failure(QCoreApplication::translate("Sound", "Cannot start the MP3 decoder: %1").arg(QString::fromUtf8(mpg123_plain_strerror(error))).toStdString());
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Clears the decoder's own list of accepted formats; only what the loop below adds stays
    // possible, so no other sample encoding can come out.
    mpg123_format_none(decoder.get());
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(decoder.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(decoder.get(), path.c_str()) != MPG123_OK)
        throw base::Failure(QCoreApplication::translate("Sound", "Cannot read the sound file %1: %2").arg(QString::fromStdString(path)).arg(QString::fromUtf8(mpg123_strerror(decoder.get()))).toStdString());
    return decoder;
}

Format formatOf(mpg123_handle* decoder, const std::string& path) {
    Format f;
    // Parses far enough into the stream to find the first frame, so a file that opens but holds no
    // MP3 data fails here. It also clears the flag that would make the first read return
    // MPG123_NEW_FORMAT.
    if (mpg123_getformat(decoder, &f.rate, &f.channels, &f.encoding) != MPG123_OK)
        throw base::Failure(QCoreApplication::translate("Sound", "The sound file %1 is not an MP3 file: %2").arg(QString::fromStdString(path)).arg(QString::fromUtf8(mpg123_strerror(decoder))).toStdString());
    return f;
}

Output openOutput(const std::string& driver, const std::string& device) {
    Output output(out123_new());
    if (!output) throw base::Failure(QCoreApplication::translate("Sound", "Cannot start the sound output.").toStdString());
    out123_param_int(output.get(), OUT123_ADD_FLAGS, OUT123_QUIET);
    // The drivers in a comma-separated list are tried in order, and a null device means the
    // driver's default one.
    if (out123_open(output.get(), driver.c_str(), device.empty() ? nullptr : device.c_str()) != 0)
        throw base::Failure(QCoreApplication::translate("Sound", "No sound device could be opened with %1: %2")
                                .arg(QString::fromStdString(driver), QString::fromUtf8(out123_strerror(output.get())))
                                .toStdString());
    return output;
}

void start(out123_handle* output, const Format& f, const std::string& path) {
    if (out123_start(output, f.rate, f.channels, f.encoding) != 0)
        throw base::Failure(QCoreApplication::translate("Sound", "The sound device cannot play %1: %2").arg(QString::fromStdString(path)).arg(QString::fromUtf8(out123_strerror(output))).toStdString());
}

}  // namespace

Mpg123Sound::Mpg123Sound() : Mpg123Sound("pulse,alsa", "") {}

Mpg123Sound::Mpg123Sound(std::string driver, std::string device)
    : driver_(std::move(driver)), device_(std::move(device)) {}

Mpg123Sound::~Mpg123Sound() {
    if (output_) out123_del(output_);
}

// Call with outputLock_ held, since both output_ and openFailure_ are read and set here without
// further guarding.
out123_handle* Mpg123Sound::output() {
    if (openFailure_) throw base::Failure(*openFailure_);
    if (!output_) {
        try {
            // Ownership passes from the unique_ptr to the raw member, which the destructor frees.
            output_ = openOutput(driver_, device_).release();
        } catch (const base::Failure& failure) {
            openFailure_ = failure.what();
            throw;
        }
    }
    return output_;
}

void Mpg123Sound::play(const std::string& path) {
    // Done before taking the lock, so a missing or unreadable file fails at once, without waiting
    // for a playing cue or opening the device.
    const Decoder decoder = openDecoder(path);
    const Format format = formatOf(decoder.get(), path);
    // Declared before stopAtEnd and so destroyed after it: the device is stopped before the next
    // cue gets its turn.
    const std::lock_guard<std::mutex> turn(outputLock_);
    out123_handle* const device = output();
    start(device, format, path);
    // Stopped on every way out, so the next cue can start the device again.
    const std::unique_ptr<out123_handle, void (*)(out123_handle*)> stopAtEnd(device, out123_stop);
    std::vector<unsigned char> buffer(mpg123_outblock(decoder.get()));
    for (;;) {
        size_t done = 0;
        const int status = mpg123_read(decoder.get(), buffer.data(), buffer.size(), &done);
        // Bytes are played before the status is looked at, because a read can deliver data
        // together with a status other than MPG123_OK.
        if (done && out123_play(device, buffer.data(), done) != done)
            throw base::Failure(QCoreApplication::translate("Sound", "The sound device stopped playing %1: %2").arg(QString::fromStdString(path)).arg(QString::fromUtf8(out123_strerror(device))).toStdString());
        if (status == MPG123_DONE) break;
        if (status == MPG123_NEW_FORMAT) {
            // The rate or channel count can change within a file, say from 44100 Hz stereo to
            // 22050 Hz mono, and a started device keeps its format until it is started anew.
            out123_stop(device);
            start(device, formatOf(decoder.get(), path), path);
        } else if (status != MPG123_OK) {
            throw base::Failure(QCoreApplication::translate("Sound", "The sound file %1 is damaged: %2").arg(QString::fromStdString(path)).arg(QString::fromUtf8(mpg123_strerror(decoder.get()))).toStdString());
        }
    }
    // Waits until the samples handed over have gone to the hardware, so the lock is kept until
    // this cue has played out.
    out123_drain(device);
}

}  // namespace platform
