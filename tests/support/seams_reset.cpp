// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/seams_reset.h"

#include "sharedmodules/messagebox.h"
#include "support/typed_keys.h"

void SeamsReset::OnTestEnd(const ::testing::TestInfo&) {
    typedKeys().clear();
    sharedmodules::setAnswerer(nullptr);
}
