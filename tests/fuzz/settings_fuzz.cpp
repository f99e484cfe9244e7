// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: any bytes as a settings text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzcheck::settingsRules(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
