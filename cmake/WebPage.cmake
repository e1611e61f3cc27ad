# The web page, web/tree-suite.html in the WebAssembly build: one file that
# holds every program's module, its usage text and its example, and the page's
# code (web/build.mjs). It opens from disk, and `web/serve` serves it.
#
# The page is not part of `all`: the programs build without node or npm. Its
# target, `web-page`, needs node and the page's bundler, esbuild, from `npm ci`
# in web/; `web/serve --build` installs both and then builds this target.
find_program(NODE node)
if(NOT NODE)
  add_custom_target(
    web-page
    COMMAND ${CMAKE_COMMAND} -E echo
            "The web page needs node and the bundler from npm: run web/serve --build"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
  return()
endif()
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/src/* ${CMAKE_SOURCE_DIR}/examples/*.txt)
set(WEB_PAGE ${CMAKE_BINARY_DIR}/web/tree-suite.html)
add_custom_command(
  OUTPUT ${WEB_PAGE}
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/web/build.mjs ${SUITE_BIN} ${WEB_PAGE}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/build.mjs ${CMAKE_SOURCE_DIR}/web/package-lock.json ${WEB_SOURCES}
          ${SUITE_PROGRAMS}
  COMMENT "The web page, web/tree-suite.html"
  VERBATIM)
add_custom_target(web-page DEPENDS ${WEB_PAGE})
