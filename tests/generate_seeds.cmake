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
# The QTI package is a zip, written with --out: its SHA-256 is stored.
set(package "${WORK}-qti.zip")
file(REMOVE "${package}")
execute_process(COMMAND ${WRAPPER} ${EXPLAIN} --generate --seed 44 --count 2 --lang en --format qti
                        --out "${package}" RESULT_VARIABLE status ERROR_VARIABLE err)
file(SHA256 "${package}" package_hash)
if(UPDATE)
  file(WRITE "${CASES}/seed44_qti_en.sha256" "${package_hash}\n")
else()
  file(STRINGS "${CASES}/seed44_qti_en.sha256" expected_hash)
  if(NOT status EQUAL 0 OR NOT package_hash STREQUAL expected_hash)
    message(SEND_ERROR "the QTI package of seed 44: status ${status} ${err}, SHA-256 ${package_hash}")
    math(EXPR failed "${failed} + 1")
  endif()
endif()
file(REMOVE "${package}")
if(failed GREATER 0)
  message(FATAL_ERROR "${failed} seed cases differ")
endif()

# The sheet gives no seed away (its page link would show the solution): each
# exercise has a neutral code there, and the key gives the same code beside
# the seed.
execute_process(COMMAND ${WRAPPER} ${EXPLAIN} --generate --seed 5 --count 2 --want bcnf,lossless --lang en
                        --format latex OUTPUT_VARIABLE sheet)
execute_process(COMMAND ${WRAPPER} ${EXPLAIN} --generate --seed 5 --count 2 --want bcnf,lossless --lang en
                        --format latex --key OUTPUT_VARIABLE key)
string(REGEX MATCHALL "code [2-9A-Z]+" sheet_codes "${sheet}")
string(REGEX MATCHALL "code [2-9A-Z]+" key_codes "${key}")
list(LENGTH sheet_codes codes)
if(sheet MATCHES "[Ss]eed|kezdő" OR NOT codes EQUAL 2 OR NOT sheet_codes STREQUAL key_codes
   OR NOT key MATCHES "code [2-9A-Z]+\\), seed 5")
  message(FATAL_ERROR "the sheet's codes (${sheet_codes}) and the key's (${key_codes}), or a seed on the sheet")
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
# The export's bad settings: exit 2 with a message, nothing on standard
# output and no file written.
set(bad_file "${WORK}-bad.xml")
file(REMOVE "${bad_file}")
foreach(args "--questions;keys,colour" "--questions;keys,keys" "--questions;satisfies,table-holds"
             "--category;$course$/a<b"
             "--category;$course$//x" "--category;" "--pass;101" "--format;qti"
             "--format;scorm")
  foreach(out "" "--out;${bad_file}")
    if(args MATCHES "^--format" AND out STREQUAL "")
      set(extra "")
    else()
      set(extra "--format;moodle")
    endif()
    if(args MATCHES "^--format")
      set(out "")
    endif()
    execute_process(COMMAND ${WRAPPER} ${EXPLAIN} --generate --seed 1 --lang en ${extra} ${args} ${out}
                    OUTPUT_VARIABLE stdout ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 2 OR NOT stdout STREQUAL "" OR NOT err MATCHES "lossless-explain: "
       OR EXISTS "${bad_file}")
      message(FATAL_ERROR "${args} ${out}: status ${status}, output '${stdout}', error '${err}'")
    endif()
  endforeach()
endforeach()
# A kind that no exercise has a question of is named, and the rest written.
execute_process(COMMAND ${WRAPPER} ${EXPLAIN} --generate --seed 1 --lang en --format moodle
                        --questions keys,satisfies
                OUTPUT_VARIABLE stdout ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT stdout MATCHES "1-keys" OR NOT err MATCHES "of kind satisfies")
  message(FATAL_ERROR "a missing kind: status ${status}, error '${err}'")
endif()
# --questions is read by the export's one reader for the sheet too, and
# needs a format that asks questions.
foreach(args "--format;latex;--questions;keys,colour" "--format;latex;--key;--questions;form,form"
             "--format;text;--questions;keys" "--format;json;--questions;keys")
  execute_process(COMMAND ${WRAPPER} ${EXPLAIN} --generate --seed 1 --lang en ${args}
                  OUTPUT_VARIABLE stdout ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 2 OR NOT stdout STREQUAL "" OR NOT err MATCHES "lossless-explain: .*--questions")
    message(FATAL_ERROR "${args}: status ${status}, output '${stdout}', error '${err}'")
  endif()
endforeach()
# SCORM: without --count, or with a --page that is not the page, nothing.
set(page "${WORK}-page.html")
file(WRITE "${page}" "<html><head></head><body></body></html>\n")
# A package's page, its exercises already in: said so, nothing written.
set(packaged "${WORK}-packaged.html")
file(WRITE "${packaged}" "<html><head><script type=\"application/json\" id=\"lossless-scorm\">{}</script>\n</head><body></body></html>\n")
execute_process(COMMAND ${WRAPPER} ${EXPLAIN} --generate --seed 1 --lang en --format scorm --count 2
                        --page "${packaged}" --out "${bad_file}"
                OUTPUT_VARIABLE stdout ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT err MATCHES "already the page of a SCORM package" OR EXISTS "${bad_file}")
  message(FATAL_ERROR "scorm of a package's page: status ${status}, error '${err}'")
endif()
file(REMOVE "${packaged}")
foreach(args "--page;${page}" "--count;2;--page;${CASES}/cases.txt" "--count;2;--page;${WORK}-none"
             "--count;2;--page;${page};--questions;keys,colour")
  execute_process(COMMAND ${WRAPPER} ${EXPLAIN} --generate --seed 1 --lang en --format scorm ${args}
                          --out "${bad_file}"
                  OUTPUT_VARIABLE stdout ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 2 OR NOT stdout STREQUAL "" OR NOT err MATCHES "lossless-explain: "
     OR EXISTS "${bad_file}")
    message(FATAL_ERROR "scorm ${args}: status ${status}, output '${stdout}', error '${err}'")
  endif()
endforeach()
execute_process(COMMAND ${WRAPPER} ${EXPLAIN} --generate --seed 1 --lang en --format scorm --count 2
                        --page "${page}" --out "${bad_file}" RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${bad_file}")
  message(FATAL_ERROR "scorm: status ${status}")
endif()
file(REMOVE "${bad_file}" "${page}")
# With --out the same file as on standard output.
execute_process(COMMAND ${WRAPPER} ${EXPLAIN} --generate --seed 44 --count 2 --format moodle
                        --lang en --out "${bad_file}" RESULT_VARIABLE status)
file(READ "${CASES}/seed44_moodle_en.xml" expected)
file(READ "${bad_file}" written)
string(REPLACE "\r\n" "\n" expected "${expected}")
if(NOT status EQUAL 0 OR NOT written STREQUAL expected)
  message(FATAL_ERROR "--format moodle --out: status ${status}, the file differs")
endif()
file(REMOVE "${bad_file}")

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
