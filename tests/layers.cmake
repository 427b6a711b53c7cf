# Every "quoted" #include in the sources names a header by its bare name.
# Each library's include directory is its own folder, so a bare name is
# found only in the layers a target links: a path such as "../chase.h" or
# "analysis/lezaras.h" would reach past them.
#   cmake -DROOT=<source tree> -P layers.cmake
file(GLOB_RECURSE sources ${ROOT}/src/*.cc ${ROOT}/src/*.h ${ROOT}/web/*.cc
     ${ROOT}/tests/*.cc ${ROOT}/bench/*.cc ${ROOT}/bench/*.h ${ROOT}/fuzz/*.cc)
set(bad "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    if(line MATCHES "\"[^\"]*/")
      file(RELATIVE_PATH name ${ROOT} ${source})
      string(APPEND bad "\n  ${name}: ${line}")
    endif()
  endforeach()
endforeach()
list(LENGTH sources count)
if(count LESS 50)
  message(FATAL_ERROR "only ${count} sources found under ${ROOT}")
endif()
if(bad)
  message(FATAL_ERROR "includes with a path:${bad}")
endif()
