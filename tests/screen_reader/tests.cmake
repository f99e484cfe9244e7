# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program read as a screen reader reads it, through the desktop's own
# accessibility bus, with the accessibility bus started before the program,
# after it and on demand. Each reading has a display and buses of its own.
# pyatspi lives in Debian's Python; without it, or without the accessibility
# bus's launcher, the check is skipped.
if(EXISTS /usr/bin/python3)
  add_test(NAME screen_reader_reads_the_program
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/screen_reader/read-through-atspi $<TARGET_FILE:corvana>)
  set_tests_properties(screen_reader_reads_the_program PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)
endif()
