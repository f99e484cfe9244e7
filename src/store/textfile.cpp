// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/textfile.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/failure.h"

namespace store {

using base::Failure;

namespace {

[[noreturn]] void failToRead(const std::string& path, const std::string& reason) {
    throw Failure(QCoreApplication::translate("Store", "Cannot read the file %1: %2").arg(QString::fromStdString(path)).arg(QString::fromStdString(reason)).toStdString());
}

std::string notAFile(mode_t mode) {
    if (S_ISDIR(mode)) return QCoreApplication::translate("Store", "it is a folder, not a file").toStdString();
    if (S_ISFIFO(mode)) return QCoreApplication::translate("Store", "it is a named pipe, not a regular file").toStdString();
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QCoreApplication::translate("Store", "it is a device, not a regular file").toStdString();
    return QCoreApplication::translate("Store", "it is not a regular file").toStdString();
}

// Reading a named pipe waits for a writer that may never come, and a device
// can wait or never end: only a regular file is opened for reading. The
// check is made before the open and again on what was opened, in case the
// name changed in between; the open itself does not wait either way.
int openRegularFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) failToRead(path, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) failToRead(path, notAFile(info.st_mode));
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) failToRead(path, std::strerror(errno));
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        failToRead(path, notAFile(info.st_mode));
    }
    return descriptor;
}

}  // namespace

#ifdef _WIN32
const char* const lineBreak = "\r\n";
#else
const char* const lineBreak = "\n";
#endif

std::string readWhole(const std::string& path) { return readAtMost(path, std::string::npos); }

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    bool open = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\n' || ch == '\r') {
            lines.push_back(current);
            current.clear();
            open = false;
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += ch;
            open = true;
        }
    }
    if (open) lines.push_back(current);
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) text += lineBreak;
        text += lines[i];
    }
    return text;
}

void writeWhole(const std::string& path, const std::string& text) { writeWholeFiles({{path, text}}); }

void writeWholeFiles(const std::vector<WholeFile>& files) {
    // Each file goes first to its own temporary file; one that is not
    // committed is removed with its QSaveFile.
    std::vector<std::unique_ptr<QSaveFile>> pending;
    const auto fail = [](const WholeFile& file, const QString& reason) {
        throw Failure(QCoreApplication::translate("Store", "Cannot write the file %1: %2").arg(QString::fromStdString(file.path)).arg(reason).toStdString());
    };
    for (const WholeFile& file : files) {
        pending.push_back(std::make_unique<QSaveFile>(QString::fromStdString(file.path)));
        QSaveFile& saved = *pending.back();
        // Unbuffered: a buffered text this small would reach the disk only
        // inside commit(), which does not check that last write, so a full
        // disk would swap in an empty file and call it a success.
        if (!saved.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) fail(file, saved.errorString());
        // A write cut short by a full disk reports what it wrote and no error;
        // only the next one fails with the reason, so writing goes on until
        // it does.
        const qint64 size = static_cast<qint64>(file.text.size());
        qint64 written = 0;
        for (qint64 n = 0; written < size && (n = saved.write(file.text.data() + written, size - written)) > 0;)
            written += n;
        if (written != size) {
            // Taken before cancelWriting(), which puts its own words in its place.
            const QString reason = saved.errorString();
            saved.cancelWriting();
            fail(file, reason);
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!pending[i]->commit()) fail(files[i], pending[i]->errorString());
}

std::string readAtMost(const std::string& path, std::size_t limit) {
    const int descriptor = openRegularFile(path);
    std::string bytes;
    char buffer[16 * 1024];
    while (bytes.size() < limit) {
        const std::size_t wanted = std::min(sizeof buffer, limit - bytes.size());
        const ssize_t n = ::read(descriptor, buffer, wanted);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(descriptor);
            failToRead(path, std::strerror(error));
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(descriptor);
    return bytes;
}

std::string trim(const std::string& s) {
    const char* space = " \t\r\n\f\v";
    const size_t first = s.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

}  // namespace store
