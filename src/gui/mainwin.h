#pragma once
#include <functional>

#include <QWidget>

#include "store/settings.h"

class QCloseEvent;
class QLabel;

namespace gui {

// The program's one window. Its close request goes where start-up wired it.
class MainWindow : public QWidget {
public:
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* event) override;
};

// The home picture's label in the main panel, set once by the main window.
QLabel* homeLabel();

// Builds the themed main window from the start-up pass's results, with its
// close request wired to the tray or to exit. Nothing is shown yet.
MainWindow* buildMainWindow(const store::StartupFiles& files);

// Hides all the main panel shows and puts the home picture back in cell (0, 0).
void homepage(QWidget* main, QLabel* lbl);

// The program: font, start-up pass, main window, tracking at launch when
// asked, then the event loop. Returns the exit status.
int mainWin();

}  // namespace gui
