// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/x_clients.h"

#include <stdexcept>
#include <string>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

// Xlib passes no user data to an error handler, so the answer comes back through this variable.
bool refused = false;

// BadAccess is the server's answer to a grab that another client already holds. Other errors are
// ignored here, where Xlib's default handler would end the process.
int noteRefusal(Display*, XErrorEvent* error) {
    if (error->error_code == BadAccess) refused = true;
    return 0;
}

// The top-level window that holds `window`: its window manager's frame
// under a window manager, else the window itself.
Window topLevelOf(Display* display, Window window) {
    // Climbs from parent to parent until the next one up is the root. The root has parent 0, so
    // the loop also ends when it is given the root itself.
    Window top = window, root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    while (XQueryTree(display, top, &root, &parent, &children, &count)) {
        if (children) XFree(children);
        if (parent == root || parent == 0) break;
        top = parent;
    }
    return top;
}

}  // namespace

// Looks at the direct children of the root only, which XQueryTree lists from the bottom of the
// stack to the top, so the result has that order too.
std::vector<unsigned long> windowsOfProcess(int pid) {
    std::vector<unsigned long> found;
    Display* d = XOpenDisplay(nullptr);
    if (!d) throw std::runtime_error("no X display");
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(d, children[i], &attributes) || attributes.map_state != IsViewable) continue;
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* value = nullptr;
            // A window without the property still gives Success, but with no value, so both are
            // checked.
            if (XGetWindowProperty(d, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                                   &value) == Success &&
                value) {
                // Xlib hands out 32-bit property items as C longs, 8 bytes each on 64-bit Linux,
                // hence the cast to unsigned long.
                if (items == 1 && static_cast<int>(*reinterpret_cast<unsigned long*>(value)) == pid)
                    found.push_back(children[i]);
                XFree(value);
            }
        }
        if (children) XFree(children);
    }
    XCloseDisplay(d);
    return found;
}

void xCloseWindow(unsigned long window) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) throw std::runtime_error("no X display");
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window. That client
    // decides whether to close; nothing is destroyed from here.
    XSendEvent(d, window, False, NoEventMask, &event);
    XSync(d, False);
    XCloseDisplay(d);
}

// X has no request that asks who holds a key, so this tries the grabs itself and sees whether one
// is refused.
bool escGrabbable() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) throw std::runtime_error("no X display");
    const KeyCode escape = XKeysymToKeycode(d, XK_Escape);
    refused = false;
    // The handler counts for the whole process, so the former one is put back below.
    const XErrorHandler before = XSetErrorHandler(noteRefusal);
    // A window manager may hold ESC with Alt or Ctrl for its own ends; what
    // must be free is ESC alone and with the lock keys.
    const unsigned int locks[] = {LockMask, Mod2Mask, Mod3Mask, Mod5Mask};
    // Each bit of set switches one lock modifier on: 0 is ESC alone, and 5 (binary 0101) gives
    // LockMask with Mod3Mask.
    for (unsigned int set = 0; set < 16; ++set) {
        unsigned int modifiers = 0;
        for (int i = 0; i < 4; ++i)
            if (set & (1u << i)) modifiers |= locks[i];
        XGrabKey(d, escape, modifiers, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync);
    }
    // Grab errors arrive later than the calls that cause them. Without this wait a refusal could
    // reach the former handler and be missed here.
    XSync(d, False);
    XSetErrorHandler(before);
    XCloseDisplay(d);  // lets go of whatever it got
    return !refused;
}

bool xKeptAbove(unsigned long window) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) throw std::runtime_error("no X display");
    const Atom state = XInternAtom(d, "_NET_WM_STATE", False);
    const Atom above = XInternAtom(d, "_NET_WM_STATE_ABOVE", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    // Reads at most 32 atoms; a window without the property leaves data null, and the answer is
    // then false.
    XGetWindowProperty(d, window, state, 0, 32, False, XA_ATOM, &type, &format, &items, &left, &data);
    bool found = false;
    for (unsigned long i = 0; data && i < items; ++i)
        if (reinterpret_cast<Atom*>(data)[i] == above) found = true;
    if (data) XFree(data);
    XCloseDisplay(d);
    return found;
}

std::string xWindowTitle(unsigned long window) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) throw std::runtime_error("no X display");
    char* name = nullptr;
    std::string title;
    // A window with no name gives an empty title.
    if (XFetchName(d, window, &name) && name) {
        title = name;
        XFree(name);
    }
    XCloseDisplay(d);
    return title;
}

EscHolder::EscHolder() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("no X display");
    // AnyModifier takes all modifier combinations in one grab, and the XSync after it makes sure
    // the server has handled the request before the constructor returns.
    XGrabKey(display_, XKeysymToKeycode(display_, XK_Escape), AnyModifier, DefaultRootWindow(display_), False,
             GrabModeAsync, GrabModeAsync);
    XSync(display_, False);
}

// The server drops a client's grabs when its connection closes, so no explicit ungrab is needed.
EscHolder::~EscHolder() { XCloseDisplay(display_); }

ButtonLogger::ButtonLogger(QRect area) : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("no X display");
    XSetWindowAttributes attributes{};
    // Out of any window manager's hands: it stays exactly where it is put.
    attributes.override_redirect = True;
    attributes.event_mask = ButtonPressMask | ButtonReleaseMask;
    // An InputOnly window receives the mouse but draws nothing, so what lies below stays visible.
    // X requires border width 0 and depth 0 for it, and CopyFromParent is 0.
    window_ = XCreateWindow(display_, DefaultRootWindow(display_), area.x(), area.y(), area.width(),
                            area.height(), 0, CopyFromParent, InputOnly, CopyFromParent,
                            CWOverrideRedirect | CWEventMask, &attributes);
    // Raised to the top, so it gets the clicks in its area until something is stacked over it.
    XMapRaised(display_, window_);
    XSync(display_, False);
}

ButtonLogger::~ButtonLogger() {
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

std::vector<bool> ButtonLogger::take() {
    // Brings in whatever the server has already sent, so that XPending counts it.
    XSync(display_, False);
    std::vector<bool> events;
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        // Events of other buttons are taken off the queue and dropped here, so a later takeEvents
        // does not see them.
        if ((event.type == ButtonPress || event.type == ButtonRelease) && event.xbutton.button == Button1)
            events.push_back(event.type == ButtonPress);
    }
    return events;
}

std::vector<ButtonLogger::Event> ButtonLogger::takeEvents() {
    XSync(display_, False);
    std::vector<Event> events;
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        // Wheel steps count as well: X reports them as presses and releases of buttons 4 and 5.
        if (event.type == ButtonPress || event.type == ButtonRelease)
            events.push_back({static_cast<int>(event.xbutton.button), event.type == ButtonPress,
                              QPoint(event.xbutton.x_root, event.xbutton.y_root)});
    }
    return events;
}

// The area an X window covers on the root, its window manager's frame
// included.
QRect xFrameOf(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    // Unlike the other functions here, this one returns an empty rectangle when there is no
    // display.
    if (!display) return {};
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, topLevelOf(display, window), &attributes);
    XCloseDisplay(display);
    // X leaves the border out of a window's width and height, though it runs along both sides: 100
    // wide with a border of 2 covers 104.
    return {attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
            attributes.height + 2 * attributes.border_width};
}

void ButtonLogger::stackBelow(unsigned long window) {
    XWindowChanges changes{};
    // The sibling must share this window's parent, the root. A window inside a frame does not, and
    // the server would refuse it, so its top-level window is used.
    changes.sibling = topLevelOf(display_, window);
    changes.stack_mode = Below;
    XConfigureWindow(display_, window_, CWSibling | CWStackMode, &changes);
    XSync(display_, False);
}
