#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <memory>
#include <string>
#include <vector>

#include "gui/mainwin.h"
#include "gui/palette.h"
#include "sharedmodules/messagebox.h"
#include "store/settings.h"
#include "store/textfile.h"
#include "support/data_dir.h"

// What a message box said, recorded in the user's place.
struct Box {
    std::string title, text;
    int kind;
};

// The real main window, built in a throw-away data folder from the given
// settings lines as start-up builds it; message boxes are recorded and
// answered OK unless a test shows a real one.
struct PageWindow {
    DataDir dir;
    std::vector<Box> boxes;
    std::unique_ptr<gui::MainWindow> window;
    QWidget* main = nullptr;
    store::StartupFiles files;

    explicit PageWindow(std::vector<std::string> config,
                        std::string defaultText = store::defaultText(1920, 1080)) {
        gui::registerFont();
        writeFile(store::settingsPath, store::joinLines(config));
        files.config = std::move(config);
        files.defaultText = std::move(defaultText);
        recordBoxes();
        window.reset(gui::buildMainWindow(files));
        main = window->findChild<QWidget*>("main");
        window->show();
        settle();
    }
    ~PageWindow() { sharedmodules::setAnswerer({}); }

    void recordBoxes(std::function<void()> whenShown = {}) {
        sharedmodules::setAnswerer([this, whenShown](const std::string& title, const std::string& text, int kind) {
            boxes.push_back({title, text, kind});
            if (whenShown) whenShown();
            return false;
        });
    }

    static void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    // Clicks a named button of the window: a sidebar command, the logo, or a
    // button of the page now shown.
    void press(const char* name) {
        shown<QAbstractButton>(name)->click();
        settle();
    }

    // The one widget of that name now on screen (earlier openings of a page
    // leave hidden copies behind); null when none is.
    template <class Widget>
    Widget* shown(const char* name) const {
        Widget* found = nullptr;
        for (Widget* w : window->findChildren<Widget*>(name))
            if (w->isVisible()) found = w;
        return found;
    }

    // The widgets laid out in the main panel and on screen.
    std::vector<QWidget*> visibleInPanel() const {
        std::vector<QWidget*> seen;
        for (QWidget* w : main->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible()) seen.push_back(w);
        return seen;
    }

    std::pair<int, int> cellOf(QWidget* widget) const {
        auto* grid = static_cast<QGridLayout*>(main->layout());
        int row = -1, column = -1, rows = 0, columns = 0;
        const int index = grid->indexOf(widget);
        if (index >= 0) grid->getItemPosition(index, &row, &column, &rows, &columns);
        return {row, column};
    }
};
