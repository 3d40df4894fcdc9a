# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows resources of zelvano.exe: the icon MAINICON, drawn at build time from the desktop's picture in
# every size Windows asks for, the version and the manifest (common controls 6, per-monitor DPI awareness).
# Included by app/CMakeLists.txt, so that the commands making the files are seen by the program's target.
set(resources ${CMAKE_CURRENT_BINARY_DIR}/win32)
find_program(ZELVANO_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ZELVANO_ICOTOOL icotool REQUIRED)
set(picture ${PROJECT_SOURCE_DIR}/desktop/zelvano.svg)
set(icon ${resources}/MAINICON.ico)
set(pngs)
foreach(size 16 20 24 32 40 48 64 128 256)
    set(png ${resources}/MAINICON-${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${ZELVANO_RSVG_CONVERT} --width ${size} --height ${size} --format png --output ${png} ${picture}
        DEPENDS ${picture} VERBATIM)
    list(APPEND pngs ${png})
endforeach()
# The 256-pixel image stays PNG inside the icon, as Windows stores that size.
list(POP_BACK pngs large)
add_custom_command(OUTPUT ${icon}
    COMMAND ${ZELVANO_ICOTOOL} --create --output ${icon} ${pngs} --raw=${large}
    DEPENDS ${pngs} ${large} VERBATIM)

configure_file(${CMAKE_CURRENT_LIST_DIR}/zelvano.rc.in ${resources}/zelvano.rc @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zelvano.manifest.in ${resources}/zelvano.manifest @ONLY)
set(rc ${resources}/zelvano.rc)
set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${icon};${resources}/zelvano.manifest")
target_sources(zelvano PRIVATE ${rc})
# A window program: no console of its own; a release without its symbols.
target_link_options(zelvano PRIVATE -mwindows $<$<CONFIG:Release>:-s>)
