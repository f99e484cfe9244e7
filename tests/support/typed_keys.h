// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <optional>

#include "highgui/keys.h"
#include "platform/devices.h"

// The keys a test types: each frame a calibration window or the camera view
// acts on takes the next one (-1 stands for a frame that sees no key). While
// a run takes keys, typed keys go to it instead, each as a call queued on the
// event loop.
class TypedKeys : public platform::Keys {
public:
    std::optional<int> typedKey() override;
    void deliverTo(QObject* receiver, std::function<void(int key)> onKey) override;
    void type(std::deque<int> keys);
    void clear() { typed_.clear(); }

private:
    std::deque<int> typed_;
    QPointer<QObject> receiver_;
    std::function<void(int key)> onKey_;
};

// The keys every test types with; nothing is left typed after a test.
TypedKeys& typedKeys();

// The program's own devices, typing with typedKeys().
platform::Devices testDevices();
