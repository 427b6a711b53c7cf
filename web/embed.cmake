# Writes the page's shell: web/page.html with each /*EMBED path*/ marker replaced by that file of web/.
# cmake -DWEB=<web dir> -DOUT=<shell to write> -P embed.cmake
file(READ "${WEB}/page.html" page)
string(REGEX MATCHALL "/\\*EMBED [^*]+\\*/" markers "${page}")
foreach(marker IN LISTS markers)
  string(REGEX REPLACE "^/\\*EMBED ([^*]+)\\*/$" "\\1" name "${marker}")
  file(READ "${WEB}/${name}" content)
  # Inside a <script> element the text "</" could end it early.
  string(FIND "${content}" "</" early)
  if(NOT early EQUAL -1)
    message(FATAL_ERROR "${name} holds \"</\", which would end its <script> element")
  endif()
  string(REPLACE "${marker}" "${content}" page "${page}")
endforeach()
file(WRITE "${OUT}" "${page}")
