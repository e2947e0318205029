# Read by cpack before it packs: the package's time stamps are the last
# commit's, so that the same commit gives the same package, byte for byte.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  find_program(lumirax_git git)
  if(lumirax_git)
    execute_process(COMMAND ${lumirax_git} -C "${CPACK_LUMIRAX_QUELLEN}" log -1 --format=%ct
                    OUTPUT_VARIABLE zeit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  endif()
  if(lumirax_git AND status EQUAL 0 AND zeit MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${zeit}")
  else()
    message(WARNING "No git history in ${CPACK_LUMIRAX_QUELLEN} and SOURCE_DATE_EPOCH not set: "
                    "the package carries today's time stamps")
  endif()
endif()
