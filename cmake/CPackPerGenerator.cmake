# Read by cpack for each generator. The Linux packages (DEB, TGZ) hold what a
# plain install does: the programs, the object modules and the documentation.
# The ZIP holds only the Windows component: split-solve.exe with its note and
# example.
if(CPACK_GENERATOR STREQUAL "ZIP")
  if(NOT CPACK_SUITE_HAS_WINDOWS_PROGRAM)
    message(FATAL_ERROR "split-solve.exe was not built: install the mingw-w64 cross compiler "
                        "(Debian: g++-mingw-w64-x86-64), configure again and build")
  endif()
  set(CPACK_COMPONENTS_ALL windows)
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-windows-x86_64")
  set(CPACK_ARCHIVE_WINDOWS_FILE_NAME ${CPACK_PACKAGE_FILE_NAME})
endif()
