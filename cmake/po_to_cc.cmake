# Turns a gettext PO file into a compiled-in catalogue (a C++ source file),
# so that the programs need no gettext at run time:
#   cmake -DPO=po/hu.po -DOUT=hu_catalogue.cc -DNAME=kMagyarKatalogus -P po_to_cc.cmake
# PO strings use the C escapes, so they are written out as they stand.
include(${CMAKE_CURRENT_LIST_DIR}/po.cmake)

foreach(var PO OUT NAME)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "po_to_cc.cmake: ${var} is not set")
  endif()
endforeach()

lossless_po_read("${PO}" ids strs)
list(LENGTH ids count)
if(count EQUAL 0)
  message(FATAL_ERROR "${PO}: no translated entry")
endif()
math(EXPR last "${count} - 1")
set(body "")
foreach(i RANGE ${last})
  list(GET ids ${i} id)
  list(GET strs ${i} str)
  string(APPEND body "    {\"${id}\",\n     \"${str}\"},\n")
endforeach()
lossless_po_restore("${body}" body)
get_filename_component(po_name "${PO}" NAME)
set(code "// The catalogue of ${po_name}, generated at build time by cmake/po_to_cc.cmake.
#include \"forditas.h\"

namespace lossless {

const bejegyzes ${NAME}[] = {
${body}};
const std::size_t ${NAME}Db = sizeof ${NAME} / sizeof ${NAME}[0];

}  // namespace lossless
")
# Written only when it changes, so that nothing is rebuilt needlessly.
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL code)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${code}")
