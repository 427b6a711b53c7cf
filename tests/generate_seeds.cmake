# The same seed gives the same exercises everywhere: runs
#   EXPLAIN --generate ARGS...
# for each line "FILE ARGS..." of CASES/cases.txt and compares its output
# with CASES/FILE (line ends as LF). WRAPPER, when set, runs the program
# (as wine runs the Windows build). With -DUPDATE=ON it writes the files
# instead.
#   cmake -DEXPLAIN=build/lossless-explain -DCASES=tests/gyartas [-DWRAPPER=wine64]
#         -P tests/generate_seeds.cmake
file(STRINGS "${CASES}/cases.txt" lines)
set(failed 0)
foreach(line IN LISTS lines)
  separate_arguments(words UNIX_COMMAND "${line}")
  list(POP_FRONT words expected_file)
  execute_process(COMMAND ${WRAPPER} ${EXPLAIN} --generate ${words}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  string(REPLACE "\r\n" "\n" out "${out}")
  if(NOT status EQUAL 0)
    message(SEND_ERROR "${expected_file}: exit status ${status}: ${err}")
    math(EXPR failed "${failed} + 1")
  elseif(UPDATE)
    file(WRITE "${CASES}/${expected_file}" "${out}")
  else()
    file(READ "${CASES}/${expected_file}" expected)
    string(REPLACE "\r\n" "\n" expected "${expected}")
    if(NOT out STREQUAL expected)
      file(WRITE "${expected_file}.actual" "${out}")
      message(SEND_ERROR "${expected_file}: the output differs (written to "
                         "${expected_file}.actual in the working directory)")
      math(EXPR failed "${failed} + 1")
    endif()
  endif()
endforeach()
if(failed GREATER 0)
  message(FATAL_ERROR "${failed} seed cases differ")
endif()
