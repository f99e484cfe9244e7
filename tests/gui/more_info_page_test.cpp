// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <gtest/gtest.h>
#include <set>

#include "gui/links.h"
#include "support/page_window.h"

namespace {

// Takes the place of the desktop's browser for https addresses.
class Browser : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by the slot's name, so `open` has to stay a slot taking one QUrl, and
    // the class needs its Q_OBJECT and the moc include at the end.
    Browser() { QDesktopServices::setUrlHandler("https", this, "open"); }
    // Handlers are registered for the whole process. Without this, https links in later tests
    // would not go back to the desktop's own handling.
    ~Browser() override { QDesktopServices::unsetUrlHandler("https"); }
    std::vector<std::string> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }
};

// Each test starts with the page already open, in a window built from the default settings for a
// 1920 x 1080 screen.
struct MoreInfo : PageWindow {
    MoreInfo() : PageWindow(store::splitLines(store::defaultText(1920, 1080))) { press("howtouse"); }
};

// The object names of what the page shows.
std::set<std::string> namesOf(const std::vector<QWidget*>& widgets) {
    // A set leaves the order of the widgets out of the comparison, but it also merges equal names,
    // so tests that care about duplicates count them with `findChildren`.
    std::set<std::string> names;
    for (QWidget* widget : widgets) names.insert(widget->objectName().toStdString());
    return names;
}

// The names expected directly in the panel. `visibleInPanel` looks at direct children only, so the
// labels `aboutText` and `linkAddress` do not belong here even while they are on screen.
const std::set<std::string> buttonAndText = {"websitebtn", "about"};

TEST(MoreInfoPage, OpeningTwiceShowsTheButtonOnceInTheSamePlace) {
    MoreInfo page;
    const QRect website = page.shown<QWidget>("websitebtn")->geometry();
    page.press("howtouse");

    EXPECT_EQ(namesOf(page.visibleInPanel()), buttonAndText);
    EXPECT_EQ(page.cellOf(page.shown<QWidget>("websitebtn")), std::make_pair(0, 0));
    EXPECT_EQ(page.cellOf(page.shown<QWidget>("about")), std::make_pair(0, 1));
    EXPECT_EQ(page.shown<QWidget>("websitebtn")->geometry(), website);
    // `findChildren` also returns hidden widgets, so a button left over from the first opening
    // would make this 2.
    EXPECT_EQ(page.window->findChildren<QPushButton*>("websitebtn").size(), 1);
}

TEST(MoreInfoPage, ButtonStandsAtMidHeightFromThePanelsLeftEdge) {
    MoreInfo page;
    const QRect website = page.shown<QWidget>("websitebtn")->geometry();
    // Its 120-pixel left padding plus the picture with 5 pixels round it.
    EXPECT_EQ(website.size(), QSize(120 + 266, 266));
    EXPECT_EQ(website.left(), 0);
    // The panel's height is halved in whole numbers and `QRect::center` rounds as well: a button
    // 266 high has its centre 132 below its top, not 133. One pixel of difference is therefore
    // allowed.
    EXPECT_NEAR(website.center().y(), page.main->height() / 2, 1);
    // The 256-pixel picture with 5 pixels on each side makes the 266 above.
    EXPECT_EQ(page.shown<QPushButton>("websitebtn")->iconSize(), QSize(256, 256));
}

TEST(MoreInfoPage, EachPressAsksTheBrowserOnceAndLeavesThePageShown) {
    MoreInfo page;
    // Has to exist before the first press, or the address would go to the desktop's real browser.
    Browser browser;
    page.press("websitebtn");
    EXPECT_EQ(browser.opened, std::vector<std::string>{gui::projectPageUrl});
    page.press("websitebtn");
    EXPECT_EQ(browser.opened, (std::vector<std::string>{gui::projectPageUrl, gui::projectPageUrl}));
    EXPECT_EQ(namesOf(page.visibleInPanel()), buttonAndText);
    // `shown` gives null when no visible label has that name: the address appears only where
    // opening the link failed.
    EXPECT_FALSE(page.shown<QLabel>("linkAddress"));
    EXPECT_TRUE(page.boxes.empty());
}

TEST(MoreInfoPage, SaysWhatCorvanaIsItsVersionLicenceAndWhereItsSourceIs) {
    MoreInfo page;
    const QString text = page.shown<QLabel>("aboutText")->text();
    for (const char* said : {"Corvana 1.0", "touch surface", "GPL-3.0-or-later", "source code"})
        EXPECT_TRUE(text.contains(said)) << said << " missing from " << text.toStdString();
    EXPECT_TRUE(text.contains(gui::projectPageUrl));
    // Beside the button, inside the panel.
    const QRect about = page.shown<QWidget>("about")->geometry();
    // `QRect::right` is the last pixel inside the button, left + width - 1. With the button at 0
    // and 386 wide that is 385, so a text starting at 386 passes.
    EXPECT_GE(about.left(), page.shown<QWidget>("websitebtn")->geometry().right());
    EXPECT_LE(about.right(), page.main->width());
}

// Where no browser opens, the address is there to be copied, and a second
// failure shows it once.
TEST(MoreInfoPage, AFailingBrowserLeavesTheAddressToCopy) {
    MoreInfo page;
    std::vector<std::string> asked;
    // Returning false tells the page that the link could not be opened. The opener holds `asked`
    // by reference, so it must be taken out again before this test returns.
    gui::setLinkOpener([&](const QUrl& url) {
        asked.push_back(url.toString().toStdString());
        return false;
    });
    page.press("websitebtn");
    page.press("websitebtn");
    // Done before the first ASSERT, which would leave the test early and keep an opener that
    // refers to a dead vector.
    gui::setLinkOpener(nullptr);

    EXPECT_EQ(asked, (std::vector<std::string>{gui::projectPageUrl, gui::projectPageUrl}));
    auto* address = page.shown<QLabel>("linkAddress");
    ASSERT_NE(address, nullptr);
    // The address must stand on a line of its own at the end of the label, so it can be selected
    // without the words before it.
    EXPECT_TRUE(address->text().endsWith(QString("\n") + gui::projectPageUrl)) << address->text().toStdString();
    EXPECT_TRUE(address->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(address->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_EQ(page.window->findChildren<QLabel*>("linkAddress").size(), 1);
    EXPECT_EQ(namesOf(page.visibleInPanel()), buttonAndText);
    EXPECT_TRUE(page.boxes.empty());
}

TEST(MoreInfoPage, SettingsAfterItSitAloneInTheFirstCell) {
    MoreInfo page;
    page.press("settings");
    const std::vector<QWidget*> seen = page.visibleInPanel();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]->objectName(), "mainContent");
    // The page before used columns 0 and 1 of the grid. The settings must take over cell (0, 0),
    // and the corner check below shows that nothing of the old page still pushes them aside.
    EXPECT_EQ(page.cellOf(seen[0]), std::make_pair(0, 0));
    EXPECT_EQ(seen[0]->geometry().topLeft(), QPoint(0, 0));
}

TEST(MoreInfoPage, TheLogoBringsTheHomePictureBack) {
    MoreInfo page;
    // Two other pages are opened first, so the home picture has to come back after being replaced
    // more than once.
    page.press("settings");
    page.press("howtouse");
    page.press("span");
    const std::vector<QWidget*> seen = page.visibleInPanel();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]->objectName(), "mainimglbl");
    EXPECT_EQ(page.cellOf(seen[0]), std::make_pair(0, 0));
}

}  // namespace

#include "more_info_page_test.moc"
