// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_platform.h"

#include <cstdlib>

namespace platform {
namespace {

// Qt reads its options with one or two leading dashes.
bool isQtPlatform(const std::string& argument) { return argument == "-platform" || argument == "--platform"; }

}  // namespace

std::vector<std::string> withoutQtPlatform(int argc, char** argv) {
    std::vector<std::string> kept;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && isQtPlatform(argv[i]) && i + 1 < argc) {
            ++i;
            continue;
        }
        kept.emplace_back(argv[i]);
    }
    return kept;
}

void chooseX11Platform(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (isQtPlatform(argv[i])) return;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

}  // namespace platform
