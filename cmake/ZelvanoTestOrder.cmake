# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The order in which CTest runs the tests, so that the first test to fail names the room at fault: each
# room's quick tests (conversion/, platform/..., ui/, bottom up as the rooms are added) after those of every
# room below it, then everything else (the rooms' long tests, the whole program's, the packages'), which
# waits for the test zelvano_rooms_tested. DEPENDS only orders: a test runs whether or not those before it
# passed, and a test chosen alone (ctest -R) runs alone. The lint tests name their own fault and run at once.

# Labels of the tests that are no room's quick test even in a room's folder: those that take long. A room's
# test on a real display is its quick test where a display is at hand (the quick and sanitize presets leave
# it out by its label).
set(ZELVANO_LONG_TEST_LABELS exhaustive fuzz robustness)

# zelvano_order_tests(): call at the end of every CMakeLists.txt below the top that adds tests.
function(zelvano_order_tests)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY ZELVANO_ORDERED_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
    get_directory_property(tests TESTS)
    get_property(lower GLOBAL PROPERTY ZELVANO_LOWER_ROOM_TESTS)
    get_property(room GLOBAL PROPERTY ZELVANO_ROOM)
    get_property(roomTests GLOBAL PROPERTY ZELVANO_ROOM_TESTS)
    # A room's tests and fuzzers sit in folders of their own beside its code.
    string(REGEX REPLACE "/(tests|fuzz)(/.*)?$" "" thisRoom "${folder}")
    if(NOT thisRoom MATCHES "^(conversion|platform|ui)(/|$)")
        set(thisRoom "")
    elseif(NOT thisRoom STREQUAL room)
        list(APPEND lower ${roomTests})
        set(roomTests "")
        set_property(GLOBAL PROPERTY ZELVANO_LOWER_ROOM_TESTS ${lower})
        set_property(GLOBAL PROPERTY ZELVANO_ROOM ${thisRoom})
    endif()
    foreach(test IN LISTS tests)
        get_test_property(${test} LABELS labels)
        set(long FALSE)
        foreach(label IN LISTS labels)
            if(label IN_LIST ZELVANO_LONG_TEST_LABELS)
                set(long TRUE)
            endif()
        endforeach()
        if("lint" IN_LIST labels)
            continue()
        elseif(thisRoom AND NOT long)
            list(APPEND roomTests ${test})
            if(lower)
                set_property(TEST ${test} APPEND PROPERTY DEPENDS ${lower})
            endif()
        else()
            set_property(TEST ${test} APPEND PROPERTY DEPENDS zelvano_rooms_tested)
        endif()
    endforeach()
    set_property(GLOBAL PROPERTY ZELVANO_ROOM_TESTS ${roomTests})
endfunction()

# zelvano_finish_test_order(): call at the end of the top CMakeLists.txt. Adds zelvano_rooms_tested after
# every room's quick tests, and fails where a folder's tests are left out of the order.
function(zelvano_finish_test_order)
    get_property(lower GLOBAL PROPERTY ZELVANO_LOWER_ROOM_TESTS)
    get_property(roomTests GLOBAL PROPERTY ZELVANO_ROOM_TESTS)
    add_test(NAME zelvano_rooms_tested COMMAND ${CMAKE_COMMAND} -E true)
    if(lower OR roomTests)
        set_tests_properties(zelvano_rooms_tested PROPERTIES DEPENDS "${lower};${roomTests}")
    endif()
    get_property(ordered GLOBAL PROPERTY ZELVANO_ORDERED_FOLDERS)
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_directory_property(subfolders DIRECTORY ${folder} SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
        get_directory_property(tests DIRECTORY ${folder} TESTS)
        string(FIND "${folder}" "${PROJECT_SOURCE_DIR}/" inside)
        if(tests AND inside EQUAL 0 AND NOT folder IN_LIST ordered)
            message(FATAL_ERROR "${folder} adds tests but does not call zelvano_order_tests() at its end")
        endif()
    endwhile()
endfunction()
