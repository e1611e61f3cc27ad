# Relocatable object modules: nearest-list and unique-five compiled from the
# same sources, with the same flags, into bin/NAME-obj.o. For the tests, each
# object is then linked by the C++ compiler alone into objbin/NAME, and the
# program's end-to-end cases are run against that.
set(SUITE_OBJECT_MODULES nearest-list unique-five)
set(SUITE_OBJBIN ${CMAKE_BINARY_DIR}/objbin)
set(SUITE_OBJECT_LINK_FLAGS "")
# A program linked by the compiler alone also loads the C++ runtime library, so
# it starts with more memory in use than the programs of the build, and the
# address-space limits of the exhaustion cases are tuned to those: the
# exhaustion path (the same code) is tested on the programs themselves.
set(SUITE_OBJECT_RUNNER_FLAGS --skip-limited)
if(SUITE_SANITIZE)
  set(SUITE_OBJECT_LINK_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

foreach(name IN LISTS SUITE_OBJECT_MODULES)
  add_library(${name}-obj-compile OBJECT ${CMAKE_SOURCE_DIR}/measure/${name}.cpp)
  target_link_libraries(${name}-obj-compile PRIVATE toolkit)
  set(object ${SUITE_BIN}/${name}-obj.o)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_BIN}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_OBJECTS:${name}-obj-compile> ${object}
    DEPENDS ${name}-obj-compile $<TARGET_OBJECTS:${name}-obj-compile>
    COMMAND_EXPAND_LISTS
    COMMENT "Object module ${name}-obj.o")
  add_custom_target(${name}-obj ALL DEPENDS ${object})
  install(FILES ${object} DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT programs)

  if(BUILD_TESTING)
    set(linked ${SUITE_OBJBIN}/${name})
    add_custom_command(
      OUTPUT ${linked}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_OBJBIN}
      COMMAND ${CMAKE_CXX_COMPILER} ${SUITE_OBJECT_LINK_FLAGS} ${object} -o ${linked}
      DEPENDS ${object}
      COMMENT "Linking ${name}-obj.o into objbin/${name}")
    add_custom_target(${name}-obj-linked ALL DEPENDS ${linked})
    set(cases ${CMAKE_SOURCE_DIR}/tests/cases/${name}.cases)
    add_test(NAME e2e-obj.${name} COMMAND e2e-runner --bin ${SUITE_OBJBIN} --only ${name}
                                          ${SUITE_OBJECT_RUNNER_FLAGS} ${cases})
    add_test(NAME e2e-obj-open.${name} COMMAND e2e-runner --bin ${SUITE_OBJBIN} --only ${name}
                                               ${SUITE_OBJECT_RUNNER_FLAGS} --keep-open-all ${cases})
    set_tests_properties(e2e-obj.${name} e2e-obj-open.${name} PROPERTIES TIMEOUT 1200)
    add_test(NAME cli-obj.${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/cli/command-line.sh ${SUITE_OBJBIN}
                                          ${CMAKE_SOURCE_DIR}/examples ${PROJECT_VERSION} ${name})
  endif()
endforeach()
