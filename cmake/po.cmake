# Reading gettext PO files in CMake scripts: the catalogue generator and the
# catalogue check share it. Semicolons and square brackets would break CMake
# lists, so the text is kept with them replaced by the markers below until it
# is written out (lossless_po_restore).
set(LOSSLESS_PO_SEMI "<<semicolon>>")
set(LOSSLESS_PO_LBRACKET "<<lbracket>>")
set(LOSSLESS_PO_RBRACKET "<<rbracket>>")

# `text` with the list-breaking characters replaced by markers.
function(lossless_po_protect text out)
  string(REPLACE ";" "${LOSSLESS_PO_SEMI}" text "${text}")
  string(REPLACE "[" "${LOSSLESS_PO_LBRACKET}" text "${text}")
  string(REPLACE "]" "${LOSSLESS_PO_RBRACKET}" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# `text` with the markers turned back into the characters.
function(lossless_po_restore text out)
  string(REPLACE "${LOSSLESS_PO_SEMI}" ";" text "${text}")
  string(REPLACE "${LOSSLESS_PO_LBRACKET}" "[" text "${text}")
  string(REPLACE "${LOSSLESS_PO_RBRACKET}" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Reads the PO file `file`: `ids` and `strs` get each entry's msgid and
# msgstr, still escaped as in the file (the C escapes) and protected. The
# header (empty msgid), obsolete entries (#~) and fuzzy ones are left out;
# an entry with no translation gets the empty msgstr.
function(lossless_po_read file ids strs)
  file(READ "${file}" text)
  lossless_po_protect("${text}" text)
  string(REPLACE "\n" ";" lines "${text}")
  list(APPEND lines "")  # a last empty line ends the last entry
  set(id_list "")
  set(str_list "")
  set(id "")
  set(str "")
  set(field "")  # the field that a line holding only a string continues
  set(fuzzy FALSE)
  set(open FALSE)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line MATCHES "^msgid \"(.*)\"$" OR line STREQUAL "" OR line MATCHES "^#")
      if(open AND NOT id STREQUAL "" AND NOT fuzzy)
        list(APPEND id_list "${id}")
        list(APPEND str_list "${str}")
      endif()
      if(open)
        set(fuzzy FALSE)
      endif()
      set(open FALSE)
      set(field "")
    endif()
    if(line MATCHES "^msgid \"(.*)\"$")
      set(id "${CMAKE_MATCH_1}")
      set(str "")
      set(field id)
      set(open TRUE)
    elseif(line MATCHES "^msgstr \"(.*)\"$")
      set(str "${CMAKE_MATCH_1}")
      set(field str)
    elseif(line MATCHES "^\"(.*)\"$" AND NOT field STREQUAL "")
      set(${field} "${${field}}${CMAKE_MATCH_1}")
    elseif(line MATCHES "^#,.*fuzzy")
      set(fuzzy TRUE)
    endif()
  endforeach()
  set(${ids} "${id_list}" PARENT_SCOPE)
  set(${strs} "${str_list}" PARENT_SCOPE)
endfunction()
