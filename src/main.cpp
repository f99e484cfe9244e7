#include <QApplication>

#include "gui/mainwin.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return gui::mainWin();
}
