// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <filesystem>
#include <gtest/gtest.h>

#include "support/page_window.h"

namespace fs = std::filesystem;

namespace {

// The data folder's pictures are a link to the source tree; the test swaps it
// for a copy that lacks one picture.
void removePicture(const std::string& name) {
    const fs::path images = "data/images";
    // The link's target is read first, because removing the link loses the only path to the
    // pictures.
    const fs::path source = fs::read_symlink(images);
    // Removes the link itself, not what it points to. If the link stayed, the last line would
    // delete the picture from the source tree.
    fs::remove(images);
    fs::copy(source, images);
    fs::remove(images / name);
}

TEST(PagePictures, AMissingPictureIsReportedAndThePanelKeepsWhatItShowed) {
    const struct {
        const char* command;
        const char* picture;
    } cases[] = {{"settings", "save.png"},
                 {"settings", "default.png"},
                 {"howtouse", "corvana.png"}};
    for (const auto& c : cases) {
        // A new window and data folder for each row, so a picture removed for one is back for the
        // next. The window is built before the picture goes, so only the page opened by `press`
        // misses it.
        PageWindow page(store::splitLines(store::defaultText(1920, 1080)));
        removePicture(c.picture);
        page.press(c.command);
        ASSERT_EQ(page.boxes.size(), 1u) << c.picture;
        EXPECT_EQ(page.boxes[0].title, "Error");
        EXPECT_NE(page.boxes[0].text.find(std::string("data/images/") + c.picture), std::string::npos)
            << page.boxes[0].text;
        const std::vector<QWidget*> seen = page.visibleInPanel();
        ASSERT_EQ(seen.size(), 1u) << c.picture;
        EXPECT_EQ(seen[0]->objectName(), "mainimglbl");

        // Compared as a std::string because two `const char*` would compare addresses. A
        // "settings" row opens "howtouse" here, and the other way round.
        page.press(c.command == std::string("settings") ? "howtouse" : "settings");
        EXPECT_FALSE(page.visibleInPanel().empty()) << "the other page still opens";
    }
}

}  // namespace
