# Relocatable object modules: nearest-list and unique-five compiled from the
# same sources, with the same flags as the programs, into bin/NAME-obj.o (and,
# for Windows, bin/NAME-obj.obj: cmake/Windows.cmake).
# For the tests (tests/CMakeLists.txt) each is also linked by the C++ compiler
# alone into objbin/NAME (normal builds only), here, beside the rule that
# makes the object.
set(SUITE_OBJECT_MODULES nearest-list unique-five)
set(SUITE_OBJBIN ${CMAKE_BINARY_DIR}/objbin)
# Installed in a folder of their own, PREFIX/lib/tree-suite, apart from the
# system's libraries.
set(SUITE_OBJECT_DIR ${CMAKE_INSTALL_LIBDIR}/tree-suite)

foreach(name IN LISTS SUITE_OBJECT_MODULES)
  add_library(${name}-obj-compile OBJECT ${CMAKE_SOURCE_DIR}/measure/${name}.cpp)
  suite_program_code(${name}-obj-compile)
  set(object ${SUITE_BIN}/${name}-obj.o)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_BIN}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_OBJECTS:${name}-obj-compile> ${object}
    DEPENDS ${name}-obj-compile $<TARGET_OBJECTS:${name}-obj-compile>
    COMMAND_EXPAND_LISTS
    COMMENT "Object module ${name}-obj.o")
  add_custom_target(${name}-obj ALL DEPENDS ${object})
  install(FILES ${object} DESTINATION ${SUITE_OBJECT_DIR} COMPONENT programs)
  if(BUILD_TESTING AND NOT SUITE_SANITIZE)
    set(linked ${SUITE_OBJBIN}/${name})
    add_custom_command(
      OUTPUT ${linked}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_OBJBIN}
      COMMAND ${CMAKE_CXX_COMPILER} ${object} -o ${linked}
      DEPENDS ${object}
      COMMENT "Linking ${name}-obj.o into objbin/${name}")
    add_custom_target(${name}-obj-linked ALL DEPENDS ${linked})
  endif()
endforeach()
