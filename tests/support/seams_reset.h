// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

// Leaves no typed key and no stand-in at the message boxes behind after
// every test, so that no test sees what another one installed.
class SeamsReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override;
};
