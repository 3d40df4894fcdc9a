# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks the metainfo's list of releases: newest first, each version once
# with its own date and text, and the newest the project's version on its
# release date. Fails with the reason otherwise.
# Included with METAINFO, VERSION and DATE set, or run so:
#   cmake -DMETAINFO=FILE -DVERSION=X.Y.Z -DDATE=YYYY-MM-DD -P CheckReleases.cmake
cmake_policy(VERSION 3.25)
file(READ ${METAINFO} text)
# Cut at each </release> by position: the text may hold semicolons, which a
# CMake list would split at.
set(count 0)
while(TRUE)
    string(FIND "${text}" "</release>" end)
    if(end EQUAL -1)
        break()
    endif()
    string(SUBSTRING "${text}" 0 ${end} body${count})
    math(EXPR next "${end} + 10")
    string(SUBSTRING "${text}" ${next} -1 text)
    math(EXPR count "${count} + 1")
endwhile()
if(count EQUAL 0)
    message(FATAL_ERROR "${METAINFO}: no list of releases, each <release ...>...</release>")
endif()
set(previousVersion "")
set(previousDate "")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    set(body "${body${index}}")
    if(NOT body MATCHES "<release version=\"([0-9][0-9.]*)\" date=\"([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\">(.*)$")
        message(FATAL_ERROR "${METAINFO}: release ${index} has no version=\"X.Y.Z\" date=\"YYYY-MM-DD\"")
    endif()
    set(version ${CMAKE_MATCH_1})
    set(date ${CMAKE_MATCH_2})
    if(NOT CMAKE_MATCH_3 MATCHES "<description>.*<p>.*</p>.*</description>")
        message(FATAL_ERROR "${METAINFO}: release ${version} has no text of its own (<description><p>...)")
    endif()
    if(index EQUAL 0)
        if(NOT version STREQUAL VERSION OR NOT date STREQUAL DATE)
            message(FATAL_ERROR "${METAINFO}: the newest release is ${version} of ${date}; "
                                "add an entry for ${VERSION} of ${DATE} at the top, with its own text")
        endif()
    elseif(NOT version VERSION_LESS previousVersion OR date STRGREATER previousDate)
        message(FATAL_ERROR "${METAINFO}: release ${version} of ${date} is listed after "
                            "${previousVersion} of ${previousDate}; newest first, each once")
    endif()
    set(previousVersion ${version})
    set(previousDate ${date})
endforeach()
