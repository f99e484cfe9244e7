// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace store {

// Written between lines of every data file; none follows the last line.
extern const char* const lineBreak;

// Reads the whole file; throws Failure naming the file when it cannot.
std::string readWhole(const std::string& path);

// No settings or profile text the program writes comes near this size; a
// file beyond it is judged without being split into lines.
constexpr std::size_t maxDataFileSize = 64 * 1024;

// The first bytes of the file, no more than limit of them, so that a huge
// file costs no more than a small one to judge; throws Failure as readWhole.
std::string readAtMost(const std::string& path, std::size_t limit);

// LF, CR LF and a lone CR each end a line; a break at the very end starts no
// further line. The lines come back without their breaks.
std::vector<std::string> splitLines(const std::string& text);

std::string joinLines(const std::vector<std::string>& lines);

// Replaces the file whole through a temporary file and an atomic rename, so a
// crash or a full disk never leaves it half written. Throws Failure naming the
// file when the write cannot be completed; the old file is then untouched.
void writeWhole(const std::string& path, const std::string& text);

struct WholeFile {
    std::string path;
    std::string text;
};

// Replaces the files together: every new text is written in full before any
// file is replaced, so a full disk leaves each file as it was.
void writeWholeFiles(const std::vector<WholeFile>& files);

std::string trim(const std::string& s);

}  // namespace store
