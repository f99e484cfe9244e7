// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>

// Properties that must hold for any bytes at all, shared by the libFuzzer
// targets and the unit test that replays their corpus. A broken property
// throws CheckFailed; the rules' own Failures are expected answers.
namespace fuzzcheck {

struct CheckFailed : std::logic_error {
    using std::logic_error::logic_error;
};

// The validity rule and the one-line diagnosis agree; a valid text, read and
// written as the settings page writes it, reads back to the same settings,
// and writing that again gives the same bytes.
void settingsRules(const std::string& text);

// Likewise for the start-up check of a profile, its split and both parses:
// whatever parses, once written, passes the check and parses back the same.
void profileRules(const std::string& text);

// A list that parses, once written out, parses to the same list; describing
// and quoting any text never fails.
void listParser(const std::string& text);

}  // namespace fuzzcheck
