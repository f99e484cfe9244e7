# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make demo: a recording of a display with a moving light, drawn by our own
# code, and the profile for it. The tests draw their light with the same code.
add_library(corvana_scene STATIC ${CMAKE_SOURCE_DIR}/demo/light_scene.cpp ${CMAKE_SOURCE_DIR}/demo/demo_scene.cpp)
target_include_directories(corvana_scene PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(corvana_scene PUBLIC corvana_core)
add_executable(corvana-demo-recording ${CMAKE_SOURCE_DIR}/demo/demo_recording.cpp)
target_link_libraries(corvana-demo-recording PRIVATE corvana_scene)
