// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/private_bus.h"

#include <QFile>
#include <stdexcept>

namespace {

// Runs a dbus-daemon of its own from a configuration written to a temporary folder, where its
// socket also lies. The constructor returns once the daemon has printed its address, which connect
// then uses to open named client connections. Those names are kept so that the destructor can drop
// the connections before it stops the daemon.
const char* const busConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <!-- A session bus lets a client wait for this many answers at once; the
       daemon's own default of 128 would refuse a quick burst of calls that
       go out without waiting. -->
  <limit name="max_replies_per_connection">50000</limit>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

}  // namespace

PrivateBus::PrivateBus() {
    const QString config = dir_.path() + "/bus.conf";
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(QString(busConfig).arg(dir_.path()).toUtf8()) < 0)
        throw std::runtime_error("cannot write the bus configuration");
    // Closing flushes what QFile still buffers, so the daemon finds the whole configuration when
    // it starts.
    file.close();
    daemon_.start("dbus-daemon", {"--config-file=" + config, "--nofork", "--print-address=1"});
    if (!daemon_.waitForStarted(5000)) throw std::runtime_error("dbus-daemon does not start");
    // Output may arrive in pieces, so this waits for a whole line; the 5 s limit applies to each
    // wait, not to the sum.
    while (!daemon_.canReadLine())
        if (!daemon_.waitForReadyRead(5000)) throw std::runtime_error("dbus-daemon gives no address");
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
}

PrivateBus::~PrivateBus() {
    for (const QString& name : connections_) QDBusConnection::disconnectFromBus(name);
    daemon_.terminate();
    daemon_.waitForFinished(5000);
}

QDBusConnection PrivateBus::connect(const QString& name) {
    // Names are global to the process; the address keeps two tests apart.
    const QString unique = name + "@" + address_;
    connections_ << unique;
    return QDBusConnection::connectToBus(address_, unique);
}
