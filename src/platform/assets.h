// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Every file the program reads from its read-only data folder, relative to
// that folder; assetPath() says where the folder is.
namespace platform::assets {

constexpr const char* font = "src/RobotoMono-Light.ttf";
constexpr const char* windowIcon = "images/icon.png";  // also the tray icon
constexpr const char* homeDark = "images/maindark.png";
constexpr const char* homeLight = "images/mainlight.png";
constexpr const char* logoDark = "images/spandark.png";
constexpr const char* logoLight = "images/spanlight.png";
constexpr const char* projectLink = "images/corvana.png";
constexpr const char* saveButton = "images/save.png";
constexpr const char* defaultButton = "images/default.png";
constexpr const char* drawingCue = "sound/drawing.mp3";
constexpr const char* draggingCue = "sound/dragging.mp3";

}  // namespace platform::assets
