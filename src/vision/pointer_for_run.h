// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/devices.h"
#include "store/settings.h"

class QObject;

namespace vision {

// The pointer back end of this session, in place for one run: on a Wayland
// desktop (or when CORVANA_POINTER or `pointerChosen`, from --pointer, asks)
// the RemoteDesktop portal, whose session the desktop must allow first and
// which is closed again when the run ends; otherwise XTest, which needs nothing.
//
// The run is handed mouse(): the portal's, or `fallback` (the mouse the
// program was started with) where XTest serves. The run lets go of its copy
// as it ends, so the portal mouse, and with it the session, ends with this.
class PointerForRun {
public:
    using Ready = std::function<void(std::shared_ptr<PointerForRun> pointer)>;
    using Failed = std::function<void(const std::string& why)>;

    // XTest is ready at once, before this returns; the portal's session is
    // asked for through the event loop, and `failed` says why it cannot be
    // had. Nothing is called when `owner` goes first.
    static void open(const store::Resolution& screen, std::shared_ptr<platform::Mouse> fallback,
                     const std::string& pointerChosen, QObject* owner, Ready ready, Failed failed);

    ~PointerForRun();
    PointerForRun(const PointerForRun&) = delete;
    PointerForRun& operator=(const PointerForRun&) = delete;

    const std::shared_ptr<platform::Mouse>& mouse() const { return mouse_; }

private:
    PointerForRun(std::shared_ptr<platform::Mouse> mouse, bool portal);

    std::shared_ptr<platform::Mouse> mouse_;
    bool portal_ = false;
};

}  // namespace vision
