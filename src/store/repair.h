// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

namespace store {

// A data file that the start-up pass replaced although it held text: what was
// wrong with it and where its old text is kept, for the user to be told.
struct Repair {
    std::string file;     // the data file, as "data/src/settings.txt"
    std::string problem;  // one line, as "line 6 is empty"
    std::string backup;   // the old text, byte for byte: the file name plus ".bak"
};

using ProblemOf = std::optional<std::string> (*)(const std::string& text);

// The file's text for the start-up check, or nothing when there is no file.
// Reads no more than one byte past the largest valid size: that byte is
// enough to reject the file.
std::optional<std::string> readForCheck(const std::string& path);

// Copies the file's bytes to its backup, replacing an older one, before a
// text that cannot be kept is replaced. Throws Failure naming both files when
// the copy fails, leaving no part of a copy behind.
Repair setAside(const std::string& path, const std::string& problem);

// Writes repairedText into the file when it is missing or problemOf finds
// something wrong with its text. A file that held any text first gets its
// backup, replacing an older one, and the repair is returned; a missing or
// empty file is only created. Throws Failure naming the file when the backup
// or the write fails; the file then keeps its old text.
std::optional<Repair> repairIfInvalid(const std::string& path, const std::optional<std::string>& text,
                                      ProblemOf problemOf, const std::string& repairedText);

// Removes the temporary files that a save of this file leaves behind when the
// program is killed before the save completes (the file name, a dot and six
// letters or digits).
void removeLeftoverTemporaries(const std::string& path);

}  // namespace store
