# The release this tree builds, from the top entry of the Debian changelog: the package version
# (ZELVO_PACKAGE_VERSION, "1.0.0-1") and the release date (ZELVO_RELEASE_DATE, "2026-12-16") that
# the manual pages and the AppStream metadata show. The top entry must be for project(VERSION).

set(ZELVO_CHANGELOG ${PROJECT_SOURCE_DIR}/cmake/debian/changelog)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZELVO_CHANGELOG})
file(STRINGS ${ZELVO_CHANGELOG} zelvo_changelog_lines LIMIT_INPUT 65536)

list(GET zelvo_changelog_lines 0 zelvo_top)
if(NOT zelvo_top MATCHES "^zelvo \\(([0-9.]+)-([0-9]+)\\) ")
  message(FATAL_ERROR "${ZELVO_CHANGELOG}:1: expected \"zelvo (VERSION-REVISION) ...\", found \"${zelvo_top}\"")
endif()
set(ZELVO_PACKAGE_VERSION ${CMAKE_MATCH_1}-${CMAKE_MATCH_2})
set(ZELVO_PACKAGE_REVISION ${CMAKE_MATCH_2})
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${ZELVO_CHANGELOG}:1: the top entry is for ${CMAKE_MATCH_1}, the project is "
                      "${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION}")
endif()

# The first trailer line closes the top entry: " -- Name <mail>  Wed, 16 Dec 2026 12:00:00 +0000".
set(zelvo_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(line IN LISTS zelvo_changelog_lines)
  if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    list(FIND zelvo_months ${CMAKE_MATCH_2} zelvo_month)
    if(zelvo_month LESS 0)
      message(FATAL_ERROR "${ZELVO_CHANGELOG}: no month called \"${CMAKE_MATCH_2}\" in \"${line}\"")
    endif()
    math(EXPR zelvo_month "${zelvo_month} + 1")
    string(LENGTH "${CMAKE_MATCH_1}" zelvo_day_digits)
    set(zelvo_day ${CMAKE_MATCH_1})
    if(zelvo_day_digits EQUAL 1)
      set(zelvo_day 0${zelvo_day})
    endif()
    if(zelvo_month LESS 10)
      set(zelvo_month 0${zelvo_month})
    endif()
    set(ZELVO_RELEASE_DATE ${CMAKE_MATCH_3}-${zelvo_month}-${zelvo_day})
    break()
  endif()
endforeach()
if(NOT ZELVO_RELEASE_DATE)
  message(FATAL_ERROR "${ZELVO_CHANGELOG}: the top entry has no trailer line (\" -- Name <mail>  date\")")
endif()
