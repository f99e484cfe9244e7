# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of what an installation and the Debian package hold. They install
# the built program, so build it before running ctest.
add_test(NAME package_validates
  COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/validate-package ${CMAKE_BINARY_DIR})
add_test(NAME installed_program_starts
  COMMAND ${CMAKE_SOURCE_DIR}/tests/packaging/install-and-start ${CMAKE_BINARY_DIR})
set_tests_properties(package_validates PROPERTIES TIMEOUT 300)
set_tests_properties(installed_program_starts PROPERTIES RESOURCE_LOCK display TIMEOUT 120)
# Every file in the source tree names its copyright and licence.
add_test(NAME reuse_lint COMMAND reuse --root ${CMAKE_SOURCE_DIR} lint)
