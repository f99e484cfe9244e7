// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/profile.h"

#include <QCoreApplication>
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

// The writers and the checks share these markers, blank included. A line "points:" without the
// blank does not pass profileProblem, although splitProfile looks only for the key.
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
    // parseBounds strips exactly these letters and parentheses again; another word here needs the
    // same change there.
    std::string text = "array([";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i) text += ", ";
        // The padding is harmless on reading, as the list parser skips blanks between tokens.
        text += std::string(width - numbers[i].size(), ' ') + numbers[i];
    }
    return text + "])";
}

// what: the message, with %1 for the parser's reason.
ListItem parseValue(const std::string& text, const char* what) {
    try {
        return parseList(text);
    } catch (const Failure& e) {
        // Turns the parser's fragment into a full sentence. The message arrives untranslated,
        // marked by QT_TRANSLATE_NOOP at the call, and is looked up only here.
        throw Failure(QCoreApplication::translate("Store", what).arg(QString::fromStdString(e.what())).toStdString());
    }
}

bool isPair(const ListItem& item) {
    // The size is tested before the items are touched, so lists of any length, and plain numbers,
    // can be passed in.
    return item.isList && item.items.size() == 2 && !item.items[0].isList && !item.items[1].isList;
}

// Masking needs three channel values within OpenCV's 8-bit range.
// which: the message, with %1 for what the bound holds.
std::array<int, 3> hsvBound(const ListItem& item, const char* which) {
    // The order of the tests matters: the range is looked at only for three plain numbers, and a
    // nested list's number field, which stays 0, cannot pass as a channel value.
    const bool threeNumbers = item.isList && item.items.size() == 3 &&
                              std::none_of(item.items.begin(), item.items.end(),
                                           [](const ListItem& i) { return i.isList; });
    const bool inRange = threeNumbers && std::all_of(item.items.begin(), item.items.end(), [](const ListItem& i) {
                             return i.number >= 0 && i.number <= 255;
                         });
    if (!inRange)
        throw Failure(QCoreApplication::translate("Store", which).arg(QString::fromStdString(describeItem(item))).toStdString());
    // Reached only with exactly three numbers, so the indexing is within bounds.
    return {item.items[0].number, item.items[1].number, item.items[2].number};
}

}  // namespace

// Writes the form that parseCorners reads, such as "[[1, 2], [3, 4]]"; no points give "[]".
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

// Two lines, points first, with no line break after the second. profileProblem asks for two lines,
// and emptyProfile has the same layout without the values.
std::string profileText(const Corners& points, const MaskParams& maskparams) {
    return pointsMarker + cornerText(points) + lineBreak + boundsMarker + boundsText(maskparams);
}

void writeProfile(const Calibration& calibration) {
    writeWhole(profilePath(), profileText(calibration.points, calibration.maskparams));
}

std::string emptyProfile() { return std::string(pointsMarker) + lineBreak + boundsMarker; }

bool profileValid(const std::string& text) { return !profileProblem(text); }

// Checks the shape only: size, markers and number of lines. The values are not parsed, so a text
// that passes can still make parseProfile throw.
std::optional<std::string> profileProblem(const std::string& text) {
    if (text.size() > maxDataFileSize) return QCoreApplication::translate("Store", "the file is larger than 64 KB").toStdString();
    const std::vector<std::string> lines = splitLines(text);
    // Goes through the lines before counting them, so a stray third line is reported by its number
    // and what is wrong with it, and the count is named only when every line looks right.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString where = QString::number(i + 1);
        if (lines[i].empty()) return QCoreApplication::translate("Store", "line %1 is empty").arg(where).toStdString();
        if (lines[i].find(pointsMarker) == std::string::npos && lines[i].find(boundsMarker) == std::string::npos)
            return QCoreApplication::translate("Store", "line %1 holds neither \"points: \" nor \"maskparams: \"").arg(where).toStdString();
    }
    if (lines.size() == 1) return QCoreApplication::translate("Store", "the file has 1 line instead of 2").toStdString();
    if (lines.size() != 2) return QCoreApplication::translate("Store", "the file has %1 lines instead of 2").arg(lines.size()).toStdString();
    return std::nullopt;
}

bool isEmptyProfile(const std::string& text) {
    // Compares the whole text under each style of line break, so an empty profile is recognised
    // whichever of them it was saved with.
    for (const char* lineEnd : {"\n", "\r\n", "\r"})
        if (text == std::string(pointsMarker) + lineEnd + boundsMarker) return true;
    return false;
}

// The order of the two lines does not matter. Lines with other keys are passed over, and when a
// key comes twice the later value replaces the earlier one.
ProfileValues splitProfile(const std::vector<std::string>& lines) {
    ProfileValues values;
    bool havePoints = false;
    bool haveBounds = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Every line is held to this, even one whose key would be ignored, and it is tested before
        // the line is split at its key.
        if (lines[i].find(':') == std::string::npos)
            throw Failure(QCoreApplication::translate("Store", "Line %1 of the profile, %2, has no colon; expected "
                                                               "\"points: ...\" or \"maskparams: ...\".")
                              .arg(i + 1)
                              .arg(QString::fromStdString(quoted(lines[i])))
                              .toStdString());
        const KeyValue kv = lineKeyValue(lines[i]);
        if (kv.key == "points") {
            values.points = kv.value;
            havePoints = true;
        } else if (kv.key == "maskparams") {
            values.maskparams = kv.value;
            haveBounds = true;
        }
    }
    // The flags record that a line was there, whatever its value. An empty value passes here and
    // is refused later by parseList, which gives the more fitting message.
    for (const auto& [present, key] : {std::pair{havePoints, "points"}, std::pair{haveBounds, "maskparams"}})
        if (!present)
            throw Failure(QCoreApplication::translate("Store", "The profile has no \"%1\" line; expected a line \"%1: ...\".").arg(key).toStdString());
    return values;
}

Corners parseCorners(const std::string& pointsText) {
    // parseList returns nothing but lists at the top level, so items can be used without testing
    // isList.
    const ListItem list = parseValue(pointsText, QT_TRANSLATE_NOOP("Store", "Cannot read the corner text of the profile: %1."));
    Corners points;
    // Sets no number of corners: "[]" gives an empty result, and a caller that needs four must
    // count them. Corners are numbered from 1 in the message.
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const ListItem& corner = list.items[i];
        if (!isPair(corner))
            throw Failure(QCoreApplication::translate("Store", "Cannot read the corner text of the profile: corner %1 "
                                                               "is %2; expected a pair [x, y] of whole numbers.")
                              .arg(i + 1)
                              .arg(QString::fromStdString(describeItem(corner)))
                              .toStdString());
        points.emplace_back(corner.items[0].number, corner.items[1].number);
    }
    return points;
}

MaskParams parseBounds(const std::string& boundsText) {
    // The bounds are stored in array form; without its letters and
    // parentheses they read as a plain nested list.
    std::string plain = boundsText;
    // Works character by character: "[array([5, 40, 200]), array([9, 50, 255])]" becomes "[[5, 40,
    // 200], [9, 50, 255]]". A text already in plain list form passes through unchanged and is read
    // as well.
    plain.erase(std::remove_if(plain.begin(), plain.end(),
                               [](char c) { return c == 'a' || c == 'r' || c == 'y' || c == '(' || c == ')'; }),
                plain.end());
    const ListItem list = parseValue(plain, QT_TRANSLATE_NOOP("Store", "Cannot read the bounds text of the profile: %1."));
    // Guards the two accesses below. The singular has its own message, so that each can be
    // translated as a whole sentence.
    if (list.items.size() < 2)
        throw Failure(list.items.size() == 1
                          ? QCoreApplication::translate("Store", "Cannot read the bounds text of the profile: it holds 1 item; expected a lower and an upper bound.").toStdString()
                          : QCoreApplication::translate("Store", "Cannot read the bounds text of the profile: it holds %1 items; expected a lower and an upper bound.").arg(list.items.size()).toStdString());
    MaskParams maskparams;
    // The messages for the two bounds are written out in full instead of inserting "lower" or
    // "upper", which leaves a translation free to change the wording around them.
    maskparams.lower = hsvBound(list.items[0], QT_TRANSLATE_NOOP("Store", "Cannot read the bounds text of the profile: the "
                                                                          "lower bound is %1; expected three whole "
                                                                          "numbers (H, S, V) from 0 to 255."));
    maskparams.upper = hsvBound(list.items[1], QT_TRANSLATE_NOOP("Store", "Cannot read the bounds text of the profile: the "
                                                                          "upper bound is %1; expected three whole "
                                                                          "numbers (H, S, V) from 0 to 255."));
    return maskparams;
}

// Does not call profileProblem; trouble surfaces as a Failure instead. Missing lines are reported
// first, then the corners, then the bounds, because a braced list is evaluated from left to right.
Calibration parseProfile(const std::string& text) {
    const ProfileValues values = splitProfile(splitLines(text));
    return {parseCorners(values.points), parseBounds(values.maskparams)};
}

}  // namespace store
