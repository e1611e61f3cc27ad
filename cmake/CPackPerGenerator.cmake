# Read by cpack for each generator. The Linux packages (DEB, TGZ) hold what a
# plain install does: the programs, the object modules, the manual pages and
# the documentation. The ZIP holds only the Windows component: every program
# as NAME.exe, the Windows README and the example inputs.
if(CPACK_GENERATOR STREQUAL "ZIP")
  if(NOT CPACK_SUITE_HAS_WINDOWS_PROGRAMS)
    message(FATAL_ERROR "the Windows programs were not built: install the mingw-w64 cross "
                        "compiler (Debian: g++-mingw-w64-x86-64), configure again and build")
  endif()
  set(CPACK_COMPONENTS_ALL windows)
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-windows-x86_64")
  set(CPACK_ARCHIVE_WINDOWS_FILE_NAME ${CPACK_PACKAGE_FILE_NAME})
  # Windows programs are not stripped with the Linux tools.
  set(CPACK_STRIP_FILES OFF)
endif()
