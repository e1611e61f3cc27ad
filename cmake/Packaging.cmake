# Installation layout and packages.
#
# `cmake --install BUILD --prefix DIR` installs the Linux suite: the programs in
# DIR/bin, the object modules in DIR/lib/tree-suite, the manual pages in
# DIR/share/man, and the README (compressed), the example inputs, the
# copyright file and the changelog in DIR/share/doc/tree-suite. The Windows programs are a
# component of their own, installed only when asked for (`--component
# windows`), with their README and the example inputs.
#
# CPack: `cpack -G DEB` and `cpack -G TGZ` package the Linux suite, `cpack -G
# ZIP` the Windows programs (see cmake/CPackPerGenerator.cmake).
set(SUITE_PACKAGE tree-suite)
set(SUITE_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${SUITE_PACKAGE})

# The changelog and the README are installed compressed, as Debian wants
# files of that size in its documentation folders (the copyright file stays
# plain).
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${SUITE_DOCDIR}
        COMPONENT programs)
if(GZIP)
  set(compressed "")
  foreach(file IN ITEMS packaging/changelog README.md)
    get_filename_component(name ${file} NAME)
    set(output ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
      COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/${file} > ${output}
      DEPENDS ${CMAKE_SOURCE_DIR}/${file}
      COMMENT "Compressing ${file}")
    list(APPEND compressed ${output})
  endforeach()
  add_custom_target(compressed-docs ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${SUITE_DOCDIR} COMPONENT programs)
else()
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/changelog ${CMAKE_SOURCE_DIR}/README.md
          DESTINATION ${SUITE_DOCDIR} COMPONENT programs)
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples DESTINATION ${SUITE_DOCDIR} COMPONENT programs)
if(TARGET manual-pages)
  foreach(page IN LISTS SUITE_MAN_PAGES)
    string(REGEX MATCH "[1-9]\\.gz$" section ${page})
    string(SUBSTRING ${section} 0 1 section)
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT programs)
  endforeach()
endif()
if(TARGET windows-programs)
  foreach(name IN LISTS SUITE_WINDOWS_PROGRAMS)
    install(PROGRAMS ${SUITE_BIN}/${name}.exe DESTINATION . COMPONENT windows EXCLUDE_FROM_ALL)
  endforeach()
  install(FILES ${SUITE_WINDOWS_README} DESTINATION . COMPONENT windows EXCLUDE_FROM_ALL)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples DESTINATION . COMPONENT windows EXCLUDE_FROM_ALL)
endif()

set(CPACK_PACKAGE_NAME ${SUITE_PACKAGE})
set(CPACK_PACKAGE_VENDOR "Tree suite maintainers")
set(CPACK_PACKAGE_CONTACT "${SUITE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "console programs about binary search trees and AVL trees")
# The long description of the Debian package. Each line becomes a line of the
# control file, after one space; lines that start with a space are shown as
# they stand.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Small programs that each read whole numbers from standard input, build a
tree of them and print one answer:
 - the split programs build an unbalanced binary search tree from a count
   and that many keys, and ask, for instance, which node, cut out of the
   tree, leaves the largest remaining piece as small as possible;
 - the measurement programs build an AVL tree from measurements ended by a
   0, and give, for instance, the nearest earlier measurement to each one.
Every program has a manual page, and tree-suite(7) lists them all. Two of
the programs also come as relocatable object modules, and every program
with an example input.")
set(CPACK_GENERATOR "DEB;TGZ")
# Programs are installed without their symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SUITE_MAINTAINER}")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
endif()
if(TARGET windows-programs)
  set(CPACK_SUITE_HAS_WINDOWS_PROGRAMS ON)
else()
  set(CPACK_SUITE_HAS_WINDOWS_PROGRAMS OFF)
endif()
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/CPackPerGenerator.cmake)
include(CPack)
