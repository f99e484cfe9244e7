// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/seams_reset.h"

#include "shell/messagebox.h"
#include "support/typed_keys.h"

void SeamsReset::OnTestEnd(const ::testing::TestInfo&) {
    typedKeys().clear();
    shell::setAnswerer(nullptr);
}
