#include <QApplication>

#include "gui/startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return gui::mainWin();
}
