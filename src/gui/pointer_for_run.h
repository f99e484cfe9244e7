// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "store/settings.h"

namespace gui {

// The pointer back end of this session, in place for one run: on a Wayland
// desktop (or when CORVANA_POINTER or --pointer asks) the RemoteDesktop
// portal, whose session the desktop must allow first and which is closed
// again when the run ends; otherwise XTest, which needs nothing. Throws
// base::Failure saying why the portal cannot be had.
class PointerForRun {
public:
    explicit PointerForRun(const store::Resolution& screen);
    ~PointerForRun();
    PointerForRun(const PointerForRun&) = delete;
    PointerForRun& operator=(const PointerForRun&) = delete;

private:
    bool portal_ = false;
};

}  // namespace gui
