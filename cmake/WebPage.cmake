# The web page, web/tree-suite.html in the WebAssembly build: one file that
# holds every program's module, its usage text and its example, and the page's
# code (web/build.mjs; its bundler comes from `npm ci` in web/). It opens from
# disk, and `web/serve` serves it.
find_program(NODE node)
if(NOT NODE)
  message(NOTICE "node was not found: the web page is not built")
  return()
endif()
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/src/* ${CMAKE_SOURCE_DIR}/examples/*.txt)
set(WEB_PAGE ${CMAKE_BINARY_DIR}/web/tree-suite.html)
add_custom_command(
  OUTPUT ${WEB_PAGE}
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/web/build.mjs ${SUITE_BIN} ${WEB_PAGE}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/build.mjs ${WEB_SOURCES} ${SUITE_PROGRAMS}
  COMMENT "The web page, web/tree-suite.html"
  VERBATIM)
add_custom_target(web-page ALL DEPENDS ${WEB_PAGE})
