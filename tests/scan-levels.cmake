# The list scans of nearest-list, nearest-capped and avl-show-extremes take the
# widest vector level the processor has, at run time (toolkit/nearest_scan.hpp);
# building with -DTK_SCAN_MAX_LEVEL=0 (portable loop) or 1 (SSE2 at most) caps it.
# For the tests those three programs are also built with the scans held to
# SSE2 and to the portable loop, as on a processor without AVX2 or on another
# architecture, into scan-LEVEL/, and their case files and randomised
# comparisons run against each build.
set(SUITE_SCAN_PROGRAMS nearest-list nearest-capped avl-show-extremes)

foreach(level IN ITEMS portable sse2)
  if(level STREQUAL "portable")
    set(cap 0)
  else()
    set(cap 1)
  endif()
  set(dir ${CMAKE_BINARY_DIR}/scan-${level})
  file(MAKE_DIRECTORY ${dir})
  foreach(name IN LISTS SUITE_SCAN_PROGRAMS)
    add_executable(scan-${level}-${name} ${CMAKE_SOURCE_DIR}/measure/${name}.cpp)
    suite_program_code(scan-${level}-${name})
    target_compile_definitions(scan-${level}-${name} PRIVATE TK_SCAN_MAX_LEVEL=${cap})
    set_target_properties(scan-${level}-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${dir}
                                                           OUTPUT_NAME ${name})
    add_test(NAME cases.scan-${level}.${name}
             COMMAND e2e-runner --bin ${dir} --only ${name} ${RUNNER_FLAGS}
                     ${CMAKE_CURRENT_SOURCE_DIR}/cases/${name}.cases)
    set_tests_properties(cases.scan-${level}.${name} PROPERTIES TIMEOUT 1200 LABELS "cases;scan"
                                                                COST 20)
  endforeach()
  # Each comparison runs the scanning program alone: the programs it runs
  # beside it scan nothing, and the normal build's comparisons run them.
  foreach(pair IN ITEMS nearest-list-traverse:nearest-list nearest-capped:nearest-capped
                        avl-show:avl-show-extremes)
    string(REPLACE ":" ";" pair ${pair})
    list(GET pair 0 name)
    list(GET pair 1 program)
    add_test(NAME random.scan-${level}.${name}
             COMMAND random-comparisons ${name} ${dir} ${RANDOM_FLAGS} --only ${program})
    set_tests_properties(random.scan-${level}.${name} PROPERTIES TIMEOUT 1200 LABELS "random;scan")
  endforeach()
  # The unit tests of the scans pass under every cap. They weigh every level
  # the processor has whatever the cap, which changes only the level the
  # programs take: the normal build runs them.
  if(NOT SUITE_SANITIZE)
    add_executable(unit-tests-scan-${level} unit/nearest_scan_test.cpp)
    target_link_libraries(unit-tests-scan-${level} toolkit GTest::gtest_main Threads::Threads)
    target_compile_definitions(unit-tests-scan-${level} PRIVATE TK_SCAN_MAX_LEVEL=${cap})
    target_compile_options(unit-tests-scan-${level} PRIVATE -O1)
    target_precompile_headers(unit-tests-scan-${level} REUSE_FROM unit-tests)
    add_test(NAME unit.scan-${level} COMMAND unit-tests-scan-${level})
    set_tests_properties(unit.scan-${level} PROPERTIES LABELS "unit;scan")
  endif()
endforeach()

# Windows builds take the portable loop: the scanning programs must still
# compile there (split-solve is the one delivered for Windows).
if(MINGW_CXX AND NOT SUITE_SANITIZE)
  add_test(NAME windows.compile-list-scans
           COMMAND ${MINGW_CXX} -std=c++20 -Wall -Wextra -Wpedantic -Werror -I${CMAKE_SOURCE_DIR}
                   -fsyntax-only ${CMAKE_SOURCE_DIR}/measure/nearest-list.cpp
                   ${CMAKE_SOURCE_DIR}/measure/nearest-capped.cpp
                   ${CMAKE_SOURCE_DIR}/measure/avl-show-extremes.cpp)
  set_tests_properties(windows.compile-list-scans PROPERTIES LABELS windows)
endif()
