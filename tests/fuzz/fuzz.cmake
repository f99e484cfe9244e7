# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# libFuzzer targets for the rules of the data files. Only the store is built,
# instrumented; the Qt and OpenCV libraries it links stay as Debian ships them.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "The fuzz targets need clang: configure with CXX=clang++")
endif()

set(CMAKE_AUTOMOC OFF)
set(FUZZ_SANITIZERS address,undefined)
file(GLOB FUZZ_STORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/store/*.cpp)
add_library(fuzz_store STATIC ${FUZZ_STORE_SOURCES} ${CMAKE_SOURCE_DIR}/tests/fuzz/checks.cpp)
target_include_directories(fuzz_store PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${OpenCV_INCLUDE_DIRS})
target_compile_options(fuzz_store PUBLIC -g -fsanitize=fuzzer-no-link,${FUZZ_SANITIZERS}
  -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
target_link_libraries(fuzz_store PUBLIC Qt5::Core opencv_core)

foreach(target settings profile list)
  add_executable(${target}_fuzz ${CMAKE_SOURCE_DIR}/tests/fuzz/${target}_fuzz.cpp)
  target_link_libraries(${target}_fuzz PRIVATE fuzz_store)
  target_link_options(${target}_fuzz PRIVATE -fsanitize=fuzzer,${FUZZ_SANITIZERS})
endforeach()
