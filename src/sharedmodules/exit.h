#pragma once

class QWidget;

namespace sharedmodules {

class Tray;

// Ends the event loop and destroys the main window, stopping the tray icon
// first when asked. Nothing is asked and nothing saved.
void quitProgram(QWidget* root, Tray* tray = nullptr, bool stopTray = false);

// True once quitProgram has run: start-up then enters no event loop.
bool quitRequested();

// SIGINT, SIGTERM, SIGHUP and SIGQUIT let go of the left mouse button before the program ends.
void installSignalHandlers();

}  // namespace sharedmodules
