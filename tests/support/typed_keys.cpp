// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/typed_keys.h"

std::optional<int> TypedKeys::typedKey() {
    if (typed_.empty()) return std::nullopt;
    const int key = typed_.front();
    typed_.pop_front();
    return key;
}

TypedKeys& typedKeys() {
    static TypedKeys keys;
    return keys;
}

platform::Devices testDevices() {
    platform::Devices devices = platform::realDevices();
    // Not owned: the keys outlive every test.
    devices.keys = std::shared_ptr<platform::Keys>(std::shared_ptr<platform::Keys>(), &typedKeys());
    return devices;
}
