// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>

#include "platform/devices.h"
#include "platform/keys.h"

// The keys a test types. Each poll of the key wait still runs HighGUI's, as
// the program's does, and then gives the next typed key in place of what it
// saw (-1 stands for a poll that sees no key); with none typed, what HighGUI
// saw. While a loop without key waits takes keys, typed keys go to it
// instead, each as a call queued on the event loop.
class TypedKeys : public platform::Keys {
public:
    int waitKey(int delayMs) override;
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
