// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDBusConnection>
#include <QString>

namespace platform {

// A connection of its own, under `name`, to the session bus the environment
// names now. The address is read here rather than left to the D-Bus library,
// which settles on one the first time anything in the process asks for it.
// Drop it with QDBusConnection::disconnectFromBus(name).
QDBusConnection sessionBusNow(const QString& name);

}  // namespace platform
