// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vision/pointer_for_run.h"

#include <QDBusConnection>
#include <memory>

#include "platform/pointer_choice.h"
#include "platform/portal_mouse.h"
#include "platform/session_bus.h"
#include "store/folder.h"

namespace vision {
namespace {

// A connection of the run's own, made from the session's bus address as it
// is when the run starts, and dropped at its end.
const char* const portalConnection = "corvana-portal";

}  // namespace

PointerForRun::PointerForRun(std::shared_ptr<platform::Mouse> mouse, bool portal)
    : mouse_(std::move(mouse)), portal_(portal) {}

void PointerForRun::open(const store::Resolution& screen, std::shared_ptr<platform::Mouse> fallback,
                         const std::string& pointerChosen, QObject* owner, Ready ready, Failed failed) {
    if (platform::choosePointer(platform::pointerEnvironment(), pointerChosen) != platform::PointerBackEnd::portal) {
        ready(std::shared_ptr<PointerForRun>(new PointerForRun(std::move(fallback), false)));
        return;
    }
    platform::PortalSetup setup;
    setup.bus = platform::sessionBusNow(portalConnection);
    setup.restoreTokenFile = QString::fromStdString(store::configPath("portal-restore-token"));
    platform::PortalMouse::open(
        screen.width, screen.height, setup, owner,
        [ready](std::shared_ptr<platform::PortalMouse> mouse) {
            ready(std::shared_ptr<PointerForRun>(new PointerForRun(std::move(mouse), true)));
        },
        [failed](const std::string& why) {
            QDBusConnection::disconnectFromBus(portalConnection);
            failed(why);
        });
}

PointerForRun::~PointerForRun() {
    if (!portal_) return;
    // Dropping the portal mouse lets go of its button and closes its session.
    mouse_.reset();
    QDBusConnection::disconnectFromBus(portalConnection);
}

}  // namespace vision
