# Relocatable object modules: nearest-list and unique-five compiled from the
# same sources, with the same flags as the programs, into bin/NAME-obj.o
# (tests/CMakeLists.txt links each into a program and runs its cases).
set(SUITE_OBJECT_MODULES nearest-list unique-five)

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
  install(FILES ${object} DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT programs)
endforeach()
