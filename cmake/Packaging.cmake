# Installation layout and packages.
#
# `cmake --install BUILD --prefix DIR` installs the Linux suite: the programs in
# DIR/bin, the object modules in DIR/lib, this README and the example inputs in
# DIR/share/doc/tree-suite. The Windows split-solve.exe is a component of its
# own, installed only when asked for (`--component windows`), with a short note.
#
# CPack: `cpack -G DEB` and `cpack -G TGZ` package the Linux suite, `cpack -G
# ZIP` the Windows program (see cmake/CPackPerGenerator.cmake).
set(SUITE_PACKAGE tree-suite)
set(SUITE_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${SUITE_PACKAGE})

install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${SUITE_DOCDIR} COMPONENT programs)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples DESTINATION ${SUITE_DOCDIR} COMPONENT programs)
if(TARGET split-solve-exe)
  install(PROGRAMS ${SPLIT_SOLVE_EXE} DESTINATION . COMPONENT windows EXCLUDE_FROM_ALL)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows-note.txt.in
                 ${CMAKE_BINARY_DIR}/packaging/README-windows.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/README-windows.txt
                ${CMAKE_SOURCE_DIR}/examples/split-solve.txt
          DESTINATION . COMPONENT windows EXCLUDE_FROM_ALL)
endif()

set(CPACK_PACKAGE_NAME ${SUITE_PACKAGE})
set(CPACK_PACKAGE_VENDOR "Tree suite developers")
set(CPACK_PACKAGE_CONTACT "Tree suite developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Console programs that answer questions about binary search trees and AVL trees")
set(CPACK_PACKAGE_DESCRIPTION
    "Each program reads integers from standard input and prints its answer: the split programs \
build an unbalanced search tree from a count-prefixed list (which node, cut out, leaves the \
smallest largest piece?), the measurement programs an AVL tree from a zero-terminated list (the \
nearest earlier measurement, and more). `PROGRAM --help` tells what each one reads and prints.")
set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
endif()
if(TARGET split-solve-exe)
  set(CPACK_SUITE_HAS_WINDOWS_PROGRAM ON)
else()
  set(CPACK_SUITE_HAS_WINDOWS_PROGRAM OFF)
endif()
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/CPackPerGenerator.cmake)
include(CPack)
