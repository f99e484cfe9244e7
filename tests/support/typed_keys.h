// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <deque>
#include <optional>

#include "platform/devices.h"
#include "platform/keys.h"

// The keys a test types: each frame a window acts on takes the next one
// (-1 stands for a frame that sees no key).
class TypedKeys : public platform::Keys {
public:
    std::optional<int> typedKey() override;
    void type(std::deque<int> keys) { typed_ = std::move(keys); }
    void clear() { typed_.clear(); }

private:
    std::deque<int> typed_;
};

// The keys every test types with; nothing is left typed after a test.
TypedKeys& typedKeys();

// The program's own devices, typing with typedKeys().
platform::Devices testDevices();
