# cmake -DLUPDATE=... -DTS=lumirax_xx.ts -DLISTE=sources.lst -DARBEIT=copy.ts -DSTEMPEL=file -P textpruefung.cmake
# Fails when lupdate, run over the sources, would change the .ts (a text new
# in the sources, or one they no longer have) or when a translation in it is
# unfinished. Touches STEMPEL when all is well.
file(COPY_FILE ${TS} ${ARBEIT})
execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete -I ${WURZEL} @${LISTE} -ts ${ARBEIT}
  RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${ergebnis})")
endif()
file(READ ${TS} vorher)
file(READ ${ARBEIT} nachher)
get_filename_component(name ${TS} NAME)
get_filename_component(sprache ${TS} NAME_WE)
string(REPLACE "lumirax_" "" sprache ${sprache})
if(NOT vorher STREQUAL nachher)
  execute_process(COMMAND diff -u ${TS} ${ARBEIT})
  message(FATAL_ERROR "translations/${name} does not match the texts of the sources (the difference above); "
                      "cmake --build BUILD --target texte_auffrischen_${sprache} brings it up to date, then translate "
                      "what it marks unfinished")
endif()
string(REGEX MATCHALL "type=\"unfinished\"" offen "${nachher}")
list(LENGTH offen anzahl)
if(anzahl GREATER 0)
  # Without the semicolons of entities, which would split the list.
  string(REPLACE ";" "" lesbar "${nachher}")
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*<translation type=\"unfinished\"" benannt "${lesbar}")
  foreach(text IN LISTS benannt)
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${text}")
    message("  unfinished: ${text}")
  endforeach()
  message(FATAL_ERROR "translations/${name}: ${anzahl} text(s) without a finished translation (listed above)")
endif()
file(TOUCH ${STEMPEL})
