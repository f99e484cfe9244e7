// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "gui/palette.h"
#include "gui/settings_page.h"
#include "store/setting_table.h"
#include "support/data_dir.h"

namespace {

// A setting that only this test has, shown as a second slider.
int secondValue = 0;

// Copies the program's own table and appends one entry, so the extra slider is the last setting.
// Its reader and writer ignore the Settings they are handed and use secondValue instead, so a test
// sets that variable, not a field of the saved settings.
std::vector<store::SettingEntry> withSecondSlider() {
    std::vector<store::SettingEntry> entries = store::settingEntries();
    entries.push_back({store::SettingFile::conf, "test/second", store::SettingWidget::slider, "second", "Second:",
                       {}, "0", "a whole number from 0 to 50", [](const std::string&) { return true; },
                       [](const store::Settings&) { return std::to_string(secondValue); },
                       [](store::Settings&, const std::string& w) { secondValue = std::stoi(w); }, "secondFrm",
                       nullptr, 50});
    return entries;
}

struct TwoSliders : ::testing::Test {
    DataDir dir;
    // Declared before page, and so destroyed after it: the table outlives the page built from it.
    const std::vector<store::SettingEntry> entries = withSecondSlider();
    std::unique_ptr<gui::SettingsPage> page;

    // Returns void because ASSERT_TRUE leaves the function with a plain return.
    void open(const store::Settings& saved) {
        const auto pictures = gui::SettingsPage::loadPictures();
        ASSERT_TRUE(pictures);
        page = std::make_unique<gui::SettingsPage>(gui::paletteFor(store::Theme::dark), *pictures, saved,
                                                   store::defaultSettings(1920, 1080), nullptr, entries);
        page->show();
        // Lets the events queued by show() run before a test looks at the page.
        QApplication::processEvents();
    }
    QSlider* slider(const char* name) const { return page->findChild<QSlider*>(name); }
    std::string label(const char* name) const { return page->findChild<QLabel*>(name)->text().toStdString(); }
    // The row of the named widget in its parent's grid. The widget must exist and its parent's
    // layout must be a QGridLayout, since the cast does not check.
    int row(const char* name) const {
        QWidget* widget = page->findChild<QWidget*>(name);
        auto* grid = static_cast<QGridLayout*>(widget->parentWidget()->layout());
        int r = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(widget), &r, &column, &rows, &columns);
        return r;
    }
};

TEST_F(TwoSliders, EachSliderWritesOnlyItsOwnLabel) {
    store::Settings saved = store::defaultSettings(1920, 1080);
    saved.steadiness = 30;
    // A global keeps its value from one test to the next, so it is reset before the page is built.
    secondValue = 0;
    open(saved);
    ASSERT_NE(slider("second"), nullptr);
    EXPECT_EQ(slider("second")->maximum(), 50);
    EXPECT_EQ(label("steadinessValue"), "30");
    EXPECT_EQ(label("secondValue"), "off");

    // One page step is 10: the second slider goes from 0 to 10 here, and steadiness from 30 to 20
    // below. The two values differ at every check, so a slider writing to the other's label would
    // show.
    QTest::keyClick(slider("second"), Qt::Key_PageUp);
    EXPECT_EQ(label("secondValue"), "10");
    EXPECT_EQ(label("steadinessValue"), "30");

    QTest::keyClick(slider("steadiness"), Qt::Key_PageDown);
    EXPECT_EQ(label("steadinessValue"), "20");
    EXPECT_EQ(label("secondValue"), "10");
}

// A setting added to the table takes the row after the last one before it,
// and the buttons move down by one.
TEST_F(TwoSliders, TheNewRowComesAfterTheTablesOwnAndBeforeTheButtons) {
    open(store::defaultSettings(1920, 1080));
    // Rows are compared with their neighbours, not with fixed numbers, so settings added above
    // edgesFrm do not upset the test.
    EXPECT_EQ(row("secondFrm"), row("edgesFrm") + 1);
    EXPECT_EQ(row("setDefault"), row("secondFrm") + 1);
    EXPECT_EQ(page->findChild<QLabel*>("secondFrmLbl")->text(), "Second:");
}

}  // namespace
