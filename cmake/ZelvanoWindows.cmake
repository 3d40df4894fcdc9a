# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build: wide-character functions, Windows 10's API, the C++ runtime linked in so that
# zelvano.exe runs alone, and the same bytes from the same sources wherever they are built.
add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00 WINVER=0x0A00)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
add_link_options(-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp)
# The PE header names the Windows it runs on (10, whose 1607 brought GetDpiForWindow), and says that the
# programs work in a Remote Desktop session as they are.
add_link_options(-Wl,--major-os-version,10,--minor-os-version,0,--major-subsystem-version,10,--minor-subsystem-version,0
                 -Wl,--tsaware)

# Tests run under Wine in a prefix of the build's own, made on first use; a build without tests needs no Wine.
if(BUILD_TESTING)
    find_program(ZELVANO_WINE NAMES wine REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/windows/wine-run.sh ${PROJECT_BINARY_DIR}/wine)
endif()

# GoogleTest from its Debian sources, built by the cross compiler with its own warnings; it names its
# targets GTest::gtest and GTest::gtest_main itself.
if(BUILD_TESTING)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    set_target_properties(gtest gtest_main PROPERTIES COMPILE_OPTIONS "")
endif()
