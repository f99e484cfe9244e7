// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/interface_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {
namespace {

// The desktop's work area where its window manager publishes one, the whole
// screen otherwise.
QSize workArea(Display* display) {
    const int screen = DefaultScreen(display);
    QSize area(DisplayWidth(display, screen), DisplayHeight(display, screen));
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    // True asks for an existing atom only, so None means that nothing has yet named this property
    // on the display.
    const Atom workarea = XInternAtom(display, "_NET_WORKAREA", True);
    if (workarea != None &&
        XGetWindowProperty(display, RootWindow(display, screen), workarea, 0, 4, False, XA_CARDINAL, &type,
                           &format, &items, &left, &data) == Success &&
        data && format == 32 && items >= 4) {
        // Xlib hands 32-bit items over as long, even where long has 64 bits. The four are x, y,
        // width and height of the first desktop.
        const long* values = reinterpret_cast<const long*>(data);
        if (values[2] > 0 && values[3] > 0)
            area = area.boundedTo(QSize(static_cast<int>(values[2]), static_cast<int>(values[3])));
    }
    if (data) XFree(data);
    return area;
}

}  // namespace

double fittingScale(QSize available, QSize needed) {
    const double ratio = std::min(double(available.width()) / needed.width(),
                                  double(available.height()) / needed.height());
    if (ratio >= 1) return 1;
    // An area of 1366x728 for a need of 1000x900 gives ratios of 1.366 and about 0.809, so the
    // result is 0.80; rounding up to 0.81 would take 729 rows.
    return std::floor(ratio * 100) / 100;
}

void scaleInterfaceToScreen(QSize needed) {
    // Tested for presence, not content: even an empty value counts as the user's choice.
    if (std::getenv("QT_SCALE_FACTOR") || std::getenv("QT_SCREEN_SCALE_FACTORS")) return;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    const double scale = fittingScale(workArea(display), needed);
    XCloseDisplay(display);
    if (scale < 1) setenv("QT_SCALE_FACTOR", std::to_string(scale).c_str(), 1);
}

}  // namespace platform
