# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's links to its own sections lead somewhere.
add_test(NAME readme_anchors COMMAND ${CMAKE_SOURCE_DIR}/tests/docs/readme-anchors ${CMAKE_SOURCE_DIR}/README.md)
