// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <memory>
#include <string>
#include <vector>

#include "gui/mainwin.h"
#include "gui/palette.h"
#include "shell/messagebox.h"
#include "store/settings.h"
#include "store/textfile.h"
#include "support/boxes.h"
#include "support/data_dir.h"
#include "support/typed_keys.h"

// The real main window, built in a throw-away data folder from the given
// settings lines as start-up builds it; message boxes are recorded and
// answered OK unless a test shows a real one.
struct PageWindow {
    DataDir dir;
    std::unique_ptr<BoxAnswers> user = std::make_unique<BoxAnswers>();
    std::vector<BoxRecord>& boxes = user->boxes;
    std::unique_ptr<gui::MainWindow> window;
    QWidget* main = nullptr;
    store::StartupFiles files;

    explicit PageWindow(const std::vector<std::string>& config,
                        const store::Settings& defaults = store::defaultSettings(1920, 1080)) {
        gui::registerFont();
        const std::string text = store::joinLines(config);
        writeFile(store::settingsPath(), text);
        files.settings = store::parseSettings(text);
        files.defaults = defaults;
        window.reset(gui::buildMainWindow(files, testDevices()));
        main = window->findChild<QWidget*>("main");
        window->show();
        settle();
    }

    // Real boxes from now on, for a test that answers them as a user would.
    void showRealBoxes() { shell::setAnswerer(nullptr); }

    static void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    // Clicks a named button of the window: a sidebar command, the logo, or a
    // button of the page now shown.
    void press(const char* name) {
        shown<QAbstractButton>(name)->click();
        settle();
    }

    // The one widget of that name now on screen; null when none is.
    template <class Widget>
    Widget* shown(const char* name) const {
        Widget* found = nullptr;
        for (Widget* w : window->findChildren<Widget*>(name))
            if (w->isVisible()) found = w;
        return found;
    }

    // The widgets the page now shown in the main panel has on screen.
    std::vector<QWidget*> visibleInPanel() const {
        std::vector<QWidget*> seen;
        for (QWidget* w : window->currentPage()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible()) seen.push_back(w);
        return seen;
    }

    // Row and column of a widget in the grid of its page.
    std::pair<int, int> cellOf(QWidget* widget) const {
        auto* grid = static_cast<QGridLayout*>(widget->parentWidget()->layout());
        int row = -1, column = -1, rows = 0, columns = 0;
        const int index = grid->indexOf(widget);
        if (index >= 0) grid->getItemPosition(index, &row, &column, &rows, &columns);
        return {row, column};
    }
};
