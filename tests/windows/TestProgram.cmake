# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The window programs of the layer's rooms' tests: each carries the manifest that zelvano.exe carries (the
# common controls 6, per-monitor DPI awareness), so that the layer's windows behave in it as in the program:
# without it Windows gives them the old controls and every screen's resolution as 96 dpi.
include_guard(GLOBAL)

configure_file(${CMAKE_CURRENT_LIST_DIR}/TestProgram.manifest ${PROJECT_BINARY_DIR}/tests/windows/TestProgram.manifest
    COPYONLY)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/tests/windows/TestProgram.rc @ONLY CONTENT [[
#include <winuser.h>
CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST "@PROJECT_BINARY_DIR@/tests/windows/TestProgram.manifest"
]])

# zelvano_windows_test_program(TARGET SOURCE...): a window program (no console of its own) with that manifest.
function(zelvano_windows_test_program target)
    set(rc ${PROJECT_BINARY_DIR}/tests/windows/TestProgram.rc)
    add_executable(${target} ${ARGN} ${rc})
    set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES
        OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/tests/windows/TestProgram.manifest)
    target_link_options(${target} PRIVATE -mwindows)
endfunction()
