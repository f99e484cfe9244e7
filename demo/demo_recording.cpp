// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the demo's recording and configuration folder (demo/run starts the
// program on them). Usage: corvana-demo-recording FOLDER
#include <exception>
#include <iostream>

#include "demo/demo_scene.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: corvana-demo-recording FOLDER\n";
        return 2;
    }
    try {
        demo::writeDemo(argv[1]);
    } catch (const std::exception& failure) {
        std::cerr << "corvana-demo-recording: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
