# The manifests of the generator's SCORM 1.2 and QTI 2.1 packages against
# the published schemas (tests/schemas), in both languages and with word
# names: each must validate, and a manifest with one element misspelt must
# not, which shows that the validation is strict.
#   cmake -DEXPLAIN=lossless-explain -DXMLLINT=xmllint -DSCHEMAS=tests/schemas
#         -DWORK=dir -P package_schemas.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# Any page with a head carries the exercises.
file(WRITE "${WORK}/page.html"
     "<!DOCTYPE html>\n<html><head><title>page</title></head><body></body></html>\n")

set(failures 0)

# Validates `file` against `schema`; `expect` is "valid" or "invalid".
function(validate file schema expect)
  execute_process(COMMAND "${XMLLINT}" --nonet --noout --schema "${schema}" "${file}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if((expect STREQUAL "valid" AND NOT status EQUAL 0) OR
     (expect STREQUAL "invalid" AND NOT status EQUAL 3))
    message(SEND_ERROR "${file}: expected ${expect} by ${schema}, xmllint said "
                       "(status ${status}):\n${err}")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
  endif()
endfunction()

# Writes the package of `format` for `args` and unpacks it into WORK/name.
function(package name format)
  set(zip "${WORK}/${name}.zip")
  set(extra)
  if(format STREQUAL "scorm")
    set(extra --page "${WORK}/page.html" --pass 75)
  endif()
  execute_process(COMMAND "${EXPLAIN}" --generate --format ${format} ${extra} --out "${zip}" ${ARGN}
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: status ${status}: ${err}")
  endif()
  file(MAKE_DIRECTORY "${WORK}/${name}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${zip}" WORKING_DIRECTORY "${WORK}/${name}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: the package does not unpack")
  endif()
endfunction()

set(runs
  "en --seed 44 --count 3"
  "hu --seed 7 --count 2 --lang hu --names words --want lossless,3nf"
  "mvd --seed 100 --count 2 --want mvd")
foreach(run IN LISTS runs)
  separate_arguments(parts UNIX_COMMAND "${run}")
  list(POP_FRONT parts name)
  package(scorm-${name} scorm ${parts})
  validate("${WORK}/scorm-${name}/imsmanifest.xml" "${SCHEMAS}/scorm12.xsd" valid)
  package(qti-${name} qti ${parts})
  validate("${WORK}/qti-${name}/imsmanifest.xml" "${SCHEMAS}/imscp11/imscp_v1p1.xsd" valid)
endforeach()

# One misspelt element in each: the schemas refuse it.
file(READ "${WORK}/scorm-en/imsmanifest.xml" manifest)
string(REPLACE "masteryscore" "masteryScore" manifest "${manifest}")
file(WRITE "${WORK}/scorm-misspelt.xml" "${manifest}")
validate("${WORK}/scorm-misspelt.xml" "${SCHEMAS}/scorm12.xsd" invalid)
file(READ "${WORK}/qti-en/imsmanifest.xml" manifest)
string(REPLACE "<organizations/>" "<organisations/>" manifest "${manifest}")
file(WRITE "${WORK}/qti-misspelt.xml" "${manifest}")
validate("${WORK}/qti-misspelt.xml" "${SCHEMAS}/imscp11/imscp_v1p1.xsd" invalid)

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} manifests were judged otherwise than expected")
endif()
