// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "store/setting_table.h"
#include "store/settings.h"

namespace {

// A word the entry accepts that differs from what `settings` holds.
std::string otherWord(const store::SettingEntry& entry, const store::Settings& settings) {
    const std::string now = entry.get(settings);
    for (const std::string& word : entry.words)
        if (store::lower(word) != store::lower(now)) return word;
    for (const std::string word : {"7", "1234"})
        if (word != now && entry.valid(word)) return word;
    return now;
}

// Whatever setting the table holds, settings that differ in it alone are
// told apart, and copies are equal.
TEST(SettingsEquality, EveryEntryOfTheTableCounts) {
    const store::Settings base = store::defaultSettings(1920, 1080);
    EXPECT_TRUE(base == store::Settings(base));
    for (const store::SettingEntry& entry : store::settingEntries()) {
        store::Settings changed = base;
        entry.set(changed, otherWord(entry, base));
        ASSERT_NE(entry.get(changed), entry.get(base)) << entry.key << ": no other word was found";
        EXPECT_FALSE(changed == base) << entry.key;
        EXPECT_FALSE(base == changed) << entry.key;
    }
}

}  // namespace
