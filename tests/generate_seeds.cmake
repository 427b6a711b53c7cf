# The same seed gives the same exercises everywhere: runs
#   EXPLAIN --generate ARGS...
# for each line "FILE ARGS..." of CASES/cases.txt and compares its output
# with CASES/FILE (line ends as LF). WRAPPER, when set, runs the program
# (as wine runs the Windows build). With -DUPDATE=ON it writes the files
# instead. WORK is a directory it may empty and fill (--out).
#   cmake -DEXPLAIN=build/lossless-explain -DCASES=tests/generator -DWORK=/tmp/g
#         [-DWRAPPER=wine64] -P tests/generate_seeds.cmake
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

# The error paths: conflicting wants and a bad range exit with 2 and say
# why; --out writes one file per exercise, the same as the text output.
foreach(args "--want;lossless,lossy" "--want;3nf,bcnf" "--attributes;9..3" "--want;4nf")
  execute_process(COMMAND ${WRAPPER} ${EXPLAIN} --generate --seed 1 --lang en ${args}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "lossless-explain: ")
    message(FATAL_ERROR "${args}: status ${status}, output '${out}', error '${err}'")
  endif()
endforeach()
execute_process(COMMAND ${WRAPPER} ${EXPLAIN} --generate --seed 1 --lang en --want lossy,3nf
                        --want lossless
                ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT err MATCHES "the wants lossy and lossless conflict")
  message(FATAL_ERROR "conflict message: ${err}")
endif()
set(dir "${WORK}")
file(REMOVE_RECURSE "${dir}")
execute_process(COMMAND ${WRAPPER} ${EXPLAIN} --generate --seed 42 --count 3 --lang en
                        --out "${dir}" RESULT_VARIABLE status)
file(READ "${CASES}/seed42_en.txt" expected)
string(REPLACE "\r\n" "\n" expected "${expected}")
set(joined "")
foreach(i 1 2 3)
  file(READ "${dir}/exercise-0${i}.txt" one)
  if(i GREATER 1)
    string(APPEND joined "\n")
  endif()
  string(APPEND joined "${one}")
endforeach()
if(NOT status EQUAL 0 OR NOT joined STREQUAL expected OR EXISTS "${dir}/exercise-04.txt")
  message(FATAL_ERROR "--out: status ${status}, the files differ from seed42_en.txt")
endif()
