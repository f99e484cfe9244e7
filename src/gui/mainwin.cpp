// PLACEHOLDER: the main window comes next.
#include "gui/mainwin.h"
#include <QCloseEvent>
namespace gui {
void MainWindow::closeEvent(QCloseEvent* event) { event->ignore(); if (onClose) onClose(); }
QLabel* homeLabel() { return nullptr; }
MainWindow* buildMainWindow(const store::StartupFiles&) { return new MainWindow; }
void homepage(QWidget*, QLabel*) {}
int mainWin() { return 0; }
}  // namespace gui
