// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/profile.h"

#include <algorithm>
#include <utility>

#include "base/failure.h"
#include "store/folder.h"
#include "store/list_parser.h"
#include "store/settings.h"
#include "store/textfile.h"

namespace store {

using base::Failure;

std::string profilePath() { return configPath("profile.txt"); }

namespace {

const char* const pointsMarker = "points: ";
const char* const boundsMarker = "maskparams: ";

// One bound as "array([  5,  40, 200])": every number right-aligned to the
// widest of the three.
std::string arrayForm(const std::array<int, 3>& bound) {
    std::array<std::string, 3> numbers;
    std::size_t width = 0;
    for (std::size_t i = 0; i < bound.size(); ++i) {
        numbers[i] = std::to_string(bound[i]);
        width = std::max(width, numbers[i].size());
    }
    std::string text = "array([";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i) text += ", ";
        text += std::string(width - numbers[i].size(), ' ') + numbers[i];
    }
    return text + "])";
}

ListItem parseValue(const std::string& text, const std::string& what) {
    try {
        return parseList(text);
    } catch (const Failure& e) {
        throw Failure("Cannot read the " + what + " of the profile: " + e.what() + ".");
    }
}

bool isPair(const ListItem& item) {
    return item.isList && item.items.size() == 2 && !item.items[0].isList && !item.items[1].isList;
}

// Masking needs three channel values within OpenCV's 8-bit range.
std::array<int, 3> hsvBound(const ListItem& item, const std::string& which) {
    const bool threeNumbers = item.isList && item.items.size() == 3 &&
                              std::none_of(item.items.begin(), item.items.end(),
                                           [](const ListItem& i) { return i.isList; });
    const bool inRange = threeNumbers && std::all_of(item.items.begin(), item.items.end(), [](const ListItem& i) {
                             return i.number >= 0 && i.number <= 255;
                         });
    if (!inRange)
        throw Failure("Cannot read the bounds text of the profile: the " + which + " bound is " +
                      describeItem(item) + "; expected three whole numbers (H, S, V) from 0 to 255.");
    return {item.items[0].number, item.items[1].number, item.items[2].number};
}

}  // namespace

std::string cornerText(const Corners& points) {
    std::string text = "[";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i) text += ", ";
        text += "[" + std::to_string(points[i].x) + ", " + std::to_string(points[i].y) + "]";
    }
    return text + "]";
}

std::string boundsText(const MaskParams& maskparams) {
    return "[" + arrayForm(maskparams.lower) + ", " + arrayForm(maskparams.upper) + "]";
}

std::string profileText(const Corners& points, const MaskParams& maskparams) {
    return pointsMarker + cornerText(points) + lineBreak + boundsMarker + boundsText(maskparams);
}

void writeProfile(const Calibration& calibration) {
    writeWhole(profilePath(), profileText(calibration.points, calibration.maskparams));
}

std::string emptyProfile() { return std::string(pointsMarker) + lineBreak + boundsMarker; }

bool profileValid(const std::string& text) { return !profileProblem(text); }

std::optional<std::string> profileProblem(const std::string& text) {
    if (text.size() > maxDataFileSize) return "the file is larger than 64 KB";
    const std::vector<std::string> lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string where = "line " + std::to_string(i + 1);
        if (lines[i].empty()) return where + " is empty";
        if (lines[i].find(pointsMarker) == std::string::npos && lines[i].find(boundsMarker) == std::string::npos)
            return where + " holds neither \"points: \" nor \"maskparams: \"";
    }
    if (lines.size() != 2)
        return "the file has " + std::to_string(lines.size()) + (lines.size() == 1 ? " line" : " lines") +
               " instead of 2";
    return std::nullopt;
}

bool isEmptyProfile(const std::string& text) {
    for (const char* lineEnd : {"\n", "\r\n", "\r"})
        if (text == std::string(pointsMarker) + lineEnd + boundsMarker) return true;
    return false;
}

ProfileValues splitProfile(const std::vector<std::string>& lines) {
    ProfileValues values;
    bool havePoints = false;
    bool haveBounds = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(':') == std::string::npos)
            throw Failure("Line " + std::to_string(i + 1) + " of the profile, " + quoted(lines[i]) +
                          ", has no colon; expected \"points: ...\" or \"maskparams: ...\".");
        const KeyValue kv = lineKeyValue(lines[i]);
        if (kv.key == "points") {
            values.points = kv.value;
            havePoints = true;
        } else if (kv.key == "maskparams") {
            values.maskparams = kv.value;
            haveBounds = true;
        }
    }
    for (const auto& [present, key] : {std::pair{havePoints, "points"}, std::pair{haveBounds, "maskparams"}})
        if (!present)
            throw Failure(std::string("The profile has no \"") + key + "\" line; expected a line \"" + key +
                          ": ...\".");
    return values;
}

Corners parseCorners(const std::string& pointsText) {
    const ListItem list = parseValue(pointsText, "corner text");
    Corners points;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const ListItem& corner = list.items[i];
        if (!isPair(corner))
            throw Failure("Cannot read the corner text of the profile: corner " + std::to_string(i + 1) + " is " +
                          describeItem(corner) + "; expected a pair [x, y] of whole numbers.");
        points.emplace_back(corner.items[0].number, corner.items[1].number);
    }
    return points;
}

MaskParams parseBounds(const std::string& boundsText) {
    // The bounds are stored in array form; without its letters and
    // parentheses they read as a plain nested list.
    std::string plain = boundsText;
    plain.erase(std::remove_if(plain.begin(), plain.end(),
                               [](char c) { return c == 'a' || c == 'r' || c == 'y' || c == '(' || c == ')'; }),
                plain.end());
    const ListItem list = parseValue(plain, "bounds text");
    if (list.items.size() < 2)
        throw Failure("Cannot read the bounds text of the profile: it holds " + std::to_string(list.items.size()) +
                      (list.items.size() == 1 ? " item" : " items") + "; expected a lower and an upper bound.");
    MaskParams maskparams;
    maskparams.lower = hsvBound(list.items[0], "lower");
    maskparams.upper = hsvBound(list.items[1], "upper");
    return maskparams;
}

Calibration parseProfile(const std::string& text) {
    const ProfileValues values = splitProfile(splitLines(text));
    return {parseCorners(values.points), parseBounds(values.maskparams)};
}

}  // namespace store
