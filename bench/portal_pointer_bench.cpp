// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time the GUI thread spends in one pointer call through the RemoteDesktop
// portal (a fake one on a private session bus): a call that waits for the
// portal's answer, as the pointer once did, against the program's call that
// goes out without waiting. Wall time is what a frame loses; CPU time is the
// calling thread's own.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>

#include "platform/portal_mouse.h"
#include "platform/portal_request.h"
#include "support/fake_portal.h"
#include "support/opened_portal_mouse.h"
#include "support/private_bus.h"

namespace {

void needApplication() {
    static int argc = 1;
    static char name[] = "corvana_bench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

QString sessionOf(const FakePortal& portal) {
    for (const PortalCall& call : portal.calls())
        if (call.member == "SelectDevices") return call.args.value(0).value<QDBusObjectPath>().path();
    return {};
}

void BM_PortalPointerMove(benchmark::State& state) {
    needApplication();
    const bool waiting = state.range(0) == 0;
    PrivateBus bus;
    FakePortal portal(bus.address());
    platform::PortalSetup setup;
    setup.bus = bus.connect("bench");
    const std::shared_ptr<platform::PortalMouse> opened = openedPortalMouse(1920, 1080, setup);
    platform::PortalMouse& mouse = *opened;
    const QString session = sessionOf(portal);
    int step = 0;
    for (auto _ : state) {
        const double x = step % 1920, y = step % 1080;
        ++step;
        if (!waiting) {
            mouse.move(x, y);
            continue;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(platform::portalService, platform::portalPath,
                                                           platform::remoteDesktopInterface,
                                                           "NotifyPointerMotionAbsolute");
        call << QVariant::fromValue(QDBusObjectPath(session)) << QVariantMap() << 44u << x << y;
        setup.bus.call(call, QDBus::Block);
    }
    // Every call answered before the portal goes: none is left to time out.
    QDBusMessage question = QDBusMessage::createMethodCall(platform::portalService, platform::portalPath,
                                                           "org.freedesktop.DBus.Properties", "Get");
    question << QString(platform::remoteDesktopInterface) << QString("version");
    setup.bus.call(question);
    QCoreApplication::processEvents();
    state.SetLabel(waiting ? "waiting for each answer" : "sent without waiting");
}
BENCHMARK(BM_PortalPointerMove)->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
