// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_mouse.h"

// Notes mouse calls in a log instead of moving a pointer, and prints them readably when a
// GoogleTest comparison fails. The log is shared between the mouse and the test, so it outlives a
// mouse that is replaced.
void PrintTo(const MouseCall& call, std::ostream* out) {
    // Indexed by call.kind, so the order must follow MouseCall::Kind.
    static const char* const names[] = {"move", "press", "release", "drag", "click"};
    *out << names[call.kind];
    if (call.kind == MouseCall::Click) *out << "(button " << static_cast<int>(call.button) << ")";
    // The bracket stays open for a drag's end point: move(3, 4), but drag(1, 2 -> 3, 4).
    if (call.kind == MouseCall::Move || call.kind == MouseCall::Drag) *out << "(" << call.x << ", " << call.y;
    if (call.kind == MouseCall::Drag) *out << " -> " << call.toX << ", " << call.toY;
    if (call.kind == MouseCall::Move || call.kind == MouseCall::Drag) *out << ")";
}

void RecordingMouse::move(double x, double y) { log_->calls.push_back(MouseCall::move(x, y)); }
void RecordingMouse::press() { log_->calls.push_back(MouseCall::press()); }
void RecordingMouse::release() { log_->calls.push_back(MouseCall::release()); }
void RecordingMouse::drag(double fromX, double fromY, double toX, double toY) {
    log_->calls.push_back(MouseCall::drag(fromX, fromY, toX, toY));
}

void RecordingMouse::click(platform::Button button) { log_->calls.push_back(MouseCall::click(button)); }

std::shared_ptr<MouseLog> useRecordingMouse(platform::Devices& devices) {
    auto log = std::make_shared<MouseLog>();
    devices.mouse = std::make_shared<RecordingMouse>(log);
    return log;
}
