# Runs lossless on every CASES/NAME.in and compares its report byte for byte
# with NAME.out: the case table with nothing but CMake, for a build that has
# no GoogleTest (e2e_test runs the same table, and the error paths, with it).
#   cmake -DLOSSLESS=path/to/lossless -DCASES=tests/cases -DWORK=dir -P tests/case_files.cmake
cmake_minimum_required(VERSION 3.16)

file(GLOB inputs "${CASES}/*.in")
list(SORT inputs)
if(NOT inputs)
  message(FATAL_ERROR "no cases in ${CASES}")
endif()
file(MAKE_DIRECTORY "${WORK}")
set(report "${WORK}/report.txt")
foreach(in IN LISTS inputs)
  string(REGEX REPLACE "\\.in$" ".out" expected_file "${in}")
  get_filename_component(name "${in}" NAME)
  file(REMOVE "${report}")
  execute_process(COMMAND "${LOSSLESS}" "${in}" "${report}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
    message(SEND_ERROR "${name}: exit status ${status}, output '${out}${err}'")
    continue()
  endif()
  file(READ "${report}" got HEX)
  file(READ "${expected_file}" expected HEX)
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "${name}: the report differs from ${expected_file}")
  endif()
endforeach()
list(LENGTH inputs count)
message(STATUS "${count} cases run")
