// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <ostream>
#include <vector>

#include "platform/devices.h"
#include "platform/mouse.h"

// One call on the mouse; only a drag uses the second point, only a click
// the button.
struct MouseCall {
    enum Kind { Move, Press, Release, Drag, Click } kind;
    double x = 0, y = 0, toX = 0, toY = 0;
    platform::Button button = platform::Button::left;
    static MouseCall move(double x, double y) { return {Move, x, y, 0, 0}; }
    static MouseCall press() { return {Press}; }
    static MouseCall release() { return {Release}; }
    static MouseCall drag(double x, double y, double toX, double toY) { return {Drag, x, y, toX, toY}; }
    static MouseCall click(platform::Button button) { return {Click, 0, 0, 0, 0, button}; }
    bool operator==(const MouseCall& o) const {
        return kind == o.kind && x == o.x && y == o.y && toX == o.toX && toY == o.toY && button == o.button;
    }
};
void PrintTo(const MouseCall& call, std::ostream* out);

// The calls made so far, readable after the mouse is replaced again.
struct MouseLog {
    std::vector<MouseCall> calls;
};

class RecordingMouse : public platform::Mouse {
public:
    explicit RecordingMouse(std::shared_ptr<MouseLog> log) : log_(std::move(log)) {}
    void move(double x, double y) override;
    void press() override;
    void release() override;
    void drag(double fromX, double fromY, double toX, double toY) override;
    void click(platform::Button button) override;

private:
    std::shared_ptr<MouseLog> log_;
};

// Puts a recording mouse into `devices`.
std::shared_ptr<MouseLog> useRecordingMouse(platform::Devices& devices);
