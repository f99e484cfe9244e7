// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/typed_keys.h"

// An empty result means nothing is left to type, while a typed -1 is handed out like any other
// key.
std::optional<int> TypedKeys::typedKey() {
    if (typed_.empty()) return std::nullopt;
    const int key = typed_.front();
    typed_.pop_front();
    return key;
}

void TypedKeys::deliverTo(QObject* receiver, std::function<void(int key)> onKey) {
    receiver_ = receiver;
    // A null receiver also drops the callback, and with it whatever it captured.
    onKey_ = receiver ? std::move(onKey) : nullptr;
}

void TypedKeys::type(std::deque<int> keys) {
    // The QPointer turns null when the receiver is destroyed, so typing falls back to the queue,
    // where new keys replace those left over.
    if (!receiver_) {
        typed_ = std::move(keys);
        return;
    }
    for (const int key : keys)
        if (key != -1)
            QMetaObject::invokeMethod(receiver_, [onKey = onKey_, key] { onKey(key); }, Qt::QueuedConnection);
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
