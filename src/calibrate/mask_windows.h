// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include <opencv2/core/types.hpp>

namespace calibrate {

// Where the two windows of manual mask creation go: "Create Mask" at the top
// left of the screen's available area, the preview beside it and as large as
// fits there, never over the trackbars and never off the screen.
struct MaskLayout {
    cv::Point trackbarsAt;  // top left of each window's frame
    cv::Point previewAt;
    int previewSide;        // the preview picture's side in pixels
};

// What a window manager's frame may add to a window: the title bar and the
// borders. A window is placed by its frame but sized by its picture.
const cv::Size frameReserve(24, 64);

// trackbarsWidth is the width of "Create Mask" without its frame.
MaskLayout layOutMaskWindows(const cv::Rect& available, int trackbarsWidth);

// Widens the trackbars of this window until every value has a pixel of its
// own under the mouse.
void widenTrackbars(const char* window);

// Writes what to do at the top of this window, above its trackbars, in a
// label named by `guideName`; the same text again changes nothing.
void showGuide(const char* window, const std::string& text);
extern const char* const guideName;

// Places both windows on the primary screen; gives the preview's side.
int placeMaskWindows(const char* trackbarWindow, const char* previewWindow);

// Puts either window's frame back in its place where the window manager drew
// it elsewhere. Until a window is framed the toolkit can only guess how far
// its frame reaches, and for a window of a name HighGUI has shown before it
// guesses wrong; the truth comes some frames later, so this is called on
// every pass of the first second.
void keepMaskWindowsPlaced(const char* trackbarWindow, const char* previewWindow);

}  // namespace calibrate
