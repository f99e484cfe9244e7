// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "fuzz/checks.h"
#include "support/data_dir.h"

namespace fs = std::filesystem;

namespace {

// Every seed and every input that ever made a fuzz target fail is kept under
// tests/fuzz/<target>/; here they go through the same checks without
// libFuzzer, so a fault found once stays found.
TEST(FuzzCorpus, EveryKeptInputPassesItsChecks) {
    const struct {
        const char* target;
        std::function<void(const std::string&)> check;
    } targets[] = {
        {"settings", fuzzcheck::settingsRules},
        {"profile", fuzzcheck::profileRules},
        {"list", fuzzcheck::listParser},
    };
    for (const auto& t : targets) {
        const fs::path folder = fs::path(CORVANA_SOURCE_DIR) / "tests" / "fuzz" / t.target;
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        for (const auto& entry : fs::directory_iterator(folder)) {
            SCOPED_TRACE(entry.path().string());
            try {
                t.check(readFile(entry.path().string()));
            } catch (const fuzzcheck::CheckFailed& failed) {
                ADD_FAILURE() << failed.what();
            }
        }
    }
}

}  // namespace
