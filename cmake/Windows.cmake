# Every program is also delivered as a Windows console program, bin/NAME.exe,
# cross-compiled from the same source with mingw-w64 when that compiler is
# installed (normal native builds only), and the object modules as
# bin/NAME-obj.obj. The programs are linked statically, so that they need no
# DLL beyond the system's own, and without their symbols, as the Linux packages
# hold theirs; the default stack reserve is enough, since no walk's stack use
# grows with the height of the tree.
#
# Each program is one call of the cross compiler, and the calls run side by
# side like any other rules of the build.
find_program(MINGW_CXX x86_64-w64-mingw32-g++)
set(SUITE_WINDOWS_PROGRAMS "")
if(MINGW_CXX AND NOT SUITE_SANITIZE AND NOT CMAKE_CROSSCOMPILING)
  set(SUITE_WINDOWS_FLAGS -std=c++20 -O2 -fno-exceptions -Wall -Wextra -Wpedantic
                          -I${CMAKE_SOURCE_DIR})
  if(CMAKE_COMPILE_WARNING_AS_ERROR)
    list(APPEND SUITE_WINDOWS_FLAGS -Werror)
  endif()
  set(stamps "")
  # Each rule makes bin/FILE and a stamp: CMake would take a dependency on a
  # file named NAME.exe for one on the native target NAME.
  function(suite_cross_compile file source)
    set(stamp ${CMAKE_BINARY_DIR}/windows/${file}.stamp)
    add_custom_command(
      OUTPUT ${stamp}
      BYPRODUCTS ${SUITE_BIN}/${file}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_BIN} ${CMAKE_BINARY_DIR}/windows
      COMMAND ${MINGW_CXX} ${SUITE_WINDOWS_FLAGS} ${ARGN} -MMD -MT ${stamp} -MF ${stamp}.d -o
              ${SUITE_BIN}/${file} ${source}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${source}
      DEPFILE ${stamp}.d
      COMMENT "Cross-compiling bin/${file}"
      VERBATIM)
    set(stamps ${stamps} ${stamp} PARENT_SCOPE)
  endfunction()
  foreach(source IN LISTS SUITE_PROGRAM_SOURCES)
    get_filename_component(name ${source} NAME_WE)
    suite_cross_compile(${name}.exe ${source} -static -s)
    list(APPEND SUITE_WINDOWS_PROGRAMS ${name})
  endforeach()
  foreach(name IN LISTS SUITE_OBJECT_MODULES)
    suite_cross_compile(${name}-obj.obj ${CMAKE_SOURCE_DIR}/measure/${name}.cpp -c)
  endforeach()
  add_custom_target(windows-programs ALL DEPENDS ${stamps})
endif()
