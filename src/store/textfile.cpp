// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/textfile.h"

#include <QFile>
#include <QSaveFile>

#include "base/failure.h"

namespace store {

using base::Failure;

#ifdef _WIN32
const char* const lineBreak = "\r\n";
#else
const char* const lineBreak = "\n";
#endif

std::string readWhole(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw Failure("Cannot read the file " + path + ": " + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Failure("Cannot read the file " + path + ": " + file.errorString().toStdString());
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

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

void writeWhole(const std::string& path, const std::string& text) {
    QSaveFile file(QString::fromStdString(path));
    const auto fail = [&](const QString& reason) {
        throw Failure("Cannot write the file " + path + ": " + reason.toStdString());
    };
    // Unbuffered: a buffered text this small would reach the disk only inside
    // commit(), which does not check that last write, so a full disk would
    // swap in an empty file and call it a success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) fail(file.errorString());
    const qint64 size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        // Taken before cancelWriting(), which puts its own words in its place.
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(reason);
    }
    if (!file.commit()) fail(file.errorString());
}

std::string readAtMost(const std::string& path, std::size_t limit) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw Failure("Cannot read the file " + path + ": " + file.errorString().toStdString());
    const QByteArray bytes = file.read(static_cast<qint64>(limit));
    if (file.error() != QFileDevice::NoError)
        throw Failure("Cannot read the file " + path + ": " + file.errorString().toStdString());
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string trim(const std::string& s) {
    const char* space = " \t\r\n\f\v";
    const size_t first = s.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

}  // namespace store
