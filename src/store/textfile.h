#pragma once
#include <string>
#include <vector>

namespace store {

// Written between lines of every data file; none follows the last line.
extern const char* const lineBreak;

// Reads the whole file; throws Failure naming the file when it cannot.
std::string readWhole(const std::string& path);

// LF, CR LF and a lone CR each end a line; a break at the very end starts no
// further line. The lines come back without their breaks.
std::vector<std::string> splitLines(const std::string& text);

std::string joinLines(const std::vector<std::string>& lines);

// Replaces the file whole through a temporary file and an atomic rename, so a
// crash or a full disk never leaves it half written. Throws Failure naming the
// file when the write cannot be completed; the old file is then untouched.
void writeWhole(const std::string& path, const std::string& text);

std::string trim(const std::string& s);

}  // namespace store
