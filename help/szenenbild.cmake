# One picture of the 3D scene for the book, by the picture export:
#   cmake -DEXPORT=lumirax-export -DFUELLER=lumirax-seitenfueller -DWINKEL=45
#         -DBRECHZAHL=1.50 -DGROESSE=640x480 -DZIEL=bild.png -P szenenbild.cmake
# WINKEL "brewster" takes the angle control's step nearest to the Brewster angle.
if(WINKEL STREQUAL "brewster")
  execute_process(COMMAND ${FUELLER} --brewster-winkel ${BRECHZAHL}
    OUTPUT_VARIABLE WINKEL OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "no Brewster angle for index ${BRECHZAHL}")
  endif()
endif()
execute_process(COMMAND ${EXPORT} picture --angle ${WINKEL} --index ${BRECHZAHL} --size ${GROESSE} -o ${ZIEL}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the picture export failed for angle ${WINKEL} and index ${BRECHZAHL}")
endif()
