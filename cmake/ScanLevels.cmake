# The list scans of nearest-list, nearest-capped and avl-show-extremes take the
# widest vector level the processor has, at run time (toolkit/nearest_scan.hpp);
# building with -DTK_SCAN_MAX_LEVEL=0 (portable loop) or 1 (SSE2 at most) caps it.
# For the tests, those programs (and the programs compared beside them) are
# also built with the scans held to SSE2 and to the portable loop, as on a
# processor without AVX2 or on another architecture, into scan-LEVEL/, and
# their end-to-end cases and randomised comparisons run against each build.
set(SUITE_SCAN_PROGRAMS nearest-list nearest-traverse nearest-capped avl-show-extremes avl-show avl-silent)
set(SUITE_SCAN_TESTED nearest-list nearest-capped avl-show-extremes)

if(BUILD_TESTING)
  set(flags "")
  if(SUITE_SANITIZE)
    set(flags --skip-limited)
  endif()
  foreach(level IN ITEMS portable sse2)
    if(level STREQUAL "portable")
      set(cap 0)
    else()
      set(cap 1)
    endif()
    set(dir ${CMAKE_BINARY_DIR}/scan-${level})
    foreach(name IN LISTS SUITE_SCAN_PROGRAMS)
      if(NOT EXISTS ${CMAKE_SOURCE_DIR}/measure/${name}.cpp)
        continue()
      endif()
      add_executable(scan-${level}-${name} ${CMAKE_SOURCE_DIR}/measure/${name}.cpp)
      target_link_libraries(scan-${level}-${name} PRIVATE toolkit)
      target_compile_definitions(scan-${level}-${name} PRIVATE TK_SCAN_MAX_LEVEL=${cap})
      target_compile_options(scan-${level}-${name} PRIVATE -fno-exceptions)
      set_target_properties(scan-${level}-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${dir}
                                                             OUTPUT_NAME ${name})
    endforeach()
    foreach(name IN LISTS SUITE_SCAN_TESTED)
      add_test(NAME e2e-scan-${level}.${name}
               COMMAND e2e-runner --bin ${dir} --only ${name} ${flags}
                       ${CMAKE_SOURCE_DIR}/tests/cases/${name}.cases)
      set_tests_properties(e2e-scan-${level}.${name} PROPERTIES TIMEOUT 1200)
    endforeach()
    foreach(name IN ITEMS nearest-list-traverse nearest-capped avl-show)
      add_test(NAME random-scan-${level}.${name} COMMAND random-${name} ${dir})
      set_tests_properties(random-scan-${level}.${name} PROPERTIES TIMEOUT 1200)
    endforeach()
  endforeach()
endif()
