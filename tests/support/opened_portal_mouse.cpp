// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/opened_portal_mouse.h"

#include <QObject>
#include <QTest>
#include <optional>
#include <string>

#include "base/failure.h"

std::shared_ptr<platform::PortalMouse> openedPortalMouse(int screenWidth, int screenHeight,
                                                         platform::PortalSetup setup) {
    QObject owner;
    std::shared_ptr<platform::PortalMouse> mouse;
    std::optional<std::string> failure;
    platform::PortalMouse::open(
        screenWidth, screenHeight, std::move(setup), &owner,
        [&](std::shared_ptr<platform::PortalMouse> opened) { mouse = std::move(opened); },
        [&](const std::string& why) { failure = why; });
    // Every step has its own timeout; this bound only keeps a fault from
    // hanging the suite.
    QTest::qWaitFor([&] { return mouse || failure; }, 10 * 60 * 1000);
    if (failure) throw base::Failure(*failure);
    if (!mouse) throw base::Failure("the portal's steps never ended");
    return mouse;
}
