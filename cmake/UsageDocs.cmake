# Documents made at build time from the programs' usage texts, by running each
# freshly built program with --help (packaging/usage-docs.cmake):
#   man/man1/NAME.1.gz            the manual page of each program;
#   man/man7/tree-suite.7.gz      the overview page, the programs by family;
#   windows/README-windows.txt    the README of the Windows ZIP (with the
#                                 Windows programs only).
# Beside each .gz lies the page itself, for reading and checking. Nothing here
# is made where the programs cannot run (a cross-compiling build) or in the
# sanitizer build, which packages nothing.
#
# The latest entry of packaging/changelog is the release: it must be for the
# suite's version, and it gives the package's maintainer and the date on the
# pages.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                       ${CMAKE_SOURCE_DIR}/packaging/changelog)
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog changelog_lines)
list(GET changelog_lines 0 changelog_first)
if(NOT changelog_first MATCHES "^tree-suite \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: its first entry must be for version "
                      "${PROJECT_VERSION} (toolkit/cli.hpp), not: ${changelog_first}")
endif()
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^ -- (.+)  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    set(SUITE_MAINTAINER "${CMAKE_MATCH_1}")
    set(day ${CMAKE_MATCH_2})
    set(year ${CMAKE_MATCH_4})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_3} month)
    math(EXPR month "${month} + 1")
    string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
    string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
    set(SUITE_RELEASE_DATE "${year}-${month}-${day}")
    break()
  endif()
endforeach()
if(NOT SUITE_RELEASE_DATE)
  message(FATAL_ERROR "packaging/changelog: its first entry has no maintainer line")
endif()

set(SUITE_MAN_DIR ${CMAKE_BINARY_DIR}/man)
find_program(GZIP gzip)
if(SUITE_SANITIZE OR CMAKE_CROSSCOMPILING)
  return()
endif()
if(NOT GZIP)
  message(NOTICE "gzip was not found: the manual pages are not made")
  return()
endif()

set(script ${CMAKE_SOURCE_DIR}/packaging/usage-docs.cmake)
set(common -DBIN=${SUITE_BIN} -DVERSION=${PROJECT_VERSION} -DDATE=${SUITE_RELEASE_DATE})
# The two families, by the folder of their sources.
set(split "")
set(measure "")
foreach(source IN LISTS SUITE_PROGRAM_SOURCES)
  get_filename_component(name ${source} NAME_WE)
  get_filename_component(folder ${source} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  list(APPEND ${folder} ${name})
endforeach()
list(SORT split)
list(SORT measure)
string(REPLACE ";" "," split "${split}")
string(REPLACE ";" "," measure "${measure}")
set(families -DSPLIT=${split} -DMEASURE=${measure})

set(SUITE_MAN_PAGES "")
foreach(name IN LISTS SUITE_PROGRAMS)
  set(page ${SUITE_MAN_DIR}/man1/${name}.1)
  set(example ${CMAKE_SOURCE_DIR}/examples/${name}.txt)
  if(EXISTS ${example})
    set(example_arg -DEXAMPLE=${example})
  else()
    set(example "")
    set(example_arg "")
  endif()
  add_custom_command(
    OUTPUT ${page} ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_MAN_DIR}/man1
    COMMAND ${CMAKE_COMMAND} -DWHAT=man ${common} -DNAME=${name} -DOUT=${page} ${example_arg} -P
            ${script}
    DEPENDS ${name} ${script} ${example}
    COMMENT "Manual page ${name}(1)"
    VERBATIM)
  list(APPEND SUITE_MAN_PAGES ${page}.gz)
endforeach()
# tree-check's page, made from its usage text the same way (it has no example
# input of its own).
if(TARGET tree-check)
  set(page ${SUITE_MAN_DIR}/man1/tree-check.1)
  add_custom_command(
    OUTPUT ${page} ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_MAN_DIR}/man1
    COMMAND ${CMAKE_COMMAND} -DWHAT=man ${common} -DNAME=tree-check -DOUT=${page} -P ${script}
    DEPENDS tree-check ${script}
    COMMENT "Manual page tree-check(1)"
    VERBATIM)
  list(APPEND SUITE_MAN_PAGES ${page}.gz)
endif()
set(page ${SUITE_MAN_DIR}/man7/tree-suite.7)
set(template ${CMAKE_SOURCE_DIR}/packaging/tree-suite.7.in)
add_custom_command(
  OUTPUT ${page} ${page}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_MAN_DIR}/man7
  COMMAND ${CMAKE_COMMAND} -DWHAT=overview ${common} ${families} -DTEMPLATE=${template} -DOUT=${page}
          -P ${script}
  DEPENDS ${SUITE_PROGRAMS} ${script} ${template}
  COMMENT "Manual page tree-suite(7)"
  VERBATIM)
list(APPEND SUITE_MAN_PAGES ${page}.gz)
add_custom_target(manual-pages ALL DEPENDS ${SUITE_MAN_PAGES})

if(TARGET windows-programs)
  set(SUITE_WINDOWS_README ${CMAKE_BINARY_DIR}/windows/README-windows.txt)
  set(template ${CMAKE_SOURCE_DIR}/packaging/README-windows.txt.in)
  add_custom_command(
    OUTPUT ${SUITE_WINDOWS_README}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/windows
    COMMAND ${CMAKE_COMMAND} -DWHAT=windows-readme ${common} ${families}
            -DTEMPLATE=${template} -DOUT=${SUITE_WINDOWS_README} -P ${script}
    DEPENDS ${SUITE_PROGRAMS} ${script} ${template}
    COMMENT "Windows README"
    VERBATIM)
  add_custom_target(windows-readme ALL DEPENDS ${SUITE_WINDOWS_README})
endif()
