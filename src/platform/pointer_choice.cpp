// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pointer_choice.h"

#include <cstdlib>

#include "base/failure.h"

namespace platform {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

PointerBackEnd named(const std::string& name, const std::string& source) {
    if (name == "xtest") return PointerBackEnd::xtest;
    if (name == "portal") return PointerBackEnd::portal;
    throw base::Failure(source + " names the pointer \"" + name + "\"; use xtest or portal.");
}

}  // namespace

PointerEnvironment pointerEnvironment() {
    return {variable("XDG_SESSION_TYPE"), variable("WAYLAND_DISPLAY"), variable("CORVANA_POINTER")};
}

PointerBackEnd choosePointer(const PointerEnvironment& environment, const std::string& commandLine) {
    if (!commandLine.empty()) return named(commandLine, "--pointer");
    if (!environment.pointerSetting.empty()) return named(environment.pointerSetting, "CORVANA_POINTER");
    // Login managers set the session type; a bare compositor started by hand
    // often leaves it out but always sets its socket name.
    if (environment.sessionType == "wayland") return PointerBackEnd::portal;
    if (environment.sessionType.empty() && !environment.waylandDisplay.empty()) return PointerBackEnd::portal;
    return PointerBackEnd::xtest;
}

}  // namespace platform
