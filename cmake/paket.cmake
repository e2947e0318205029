# The Debian package: `cpack -G DEB` in the build tree, from the files the
# install rules put in place. The maintainer and the homepage come from
# cmake/herausgeber.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumirax)
set(CPACK_PACKAGE_VENDOR "The LUMIRAX developers")
set(CPACK_PACKAGE_CONTACT "${LUMIRAX_PAKET_BETREUER}")
if(NOT lumirax_webadresse STREQUAL "")
  set(CPACK_PACKAGE_HOMEPAGE_URL "${lumirax_webadresse}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reflection and refraction of light, for physics lessons")
set(CPACK_PACKAGE_DESCRIPTION
  "LUMIRAX shows a plane light wave meeting the surface of a second transparent
medium. The user sets the angle of incidence and the refractive index and sees
the angle of refraction, the Fresnel reflectivities for both polarisations,
the reflectance and the transmittance, with a 3D picture of the rays, wave
fronts and field vectors. The program speaks German.
.
lumirax-export writes the same numbers as CSV (table), the picture as PNG
(picture) and the curves of the reflectivities, the reflectance and the
transmittance against the angle as PNG or SVG (plot), for worksheets.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries: the fonts of the window's texts (Liberation) and of
# the theory pages and Qt's own texts (DejaVu), and Qt's German texts. Qt's X11 platform plugin comes with libqt6gui6
# on Debian 12, which the libraries already bring.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# A stripped program keeps the compilers' names in .comment; Debian's own
# packages drop it (dh_strip), and so does this one.
find_program(LUMIRAX_OBJCOPY NAMES objcopy ${CMAKE_OBJCOPY})
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(programm lumirax lumirax-export)
      execute_process(COMMAND \"${LUMIRAX_OBJCOPY}\" --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${programm}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

# Two runs of cpack on one build give the same package: every time stamp in it
# is the last commit's (SOURCE_DATE_EPOCH, taken at cpack time unless set).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/paket-zeit.cmake)
set(CPACK_LUMIRAX_QUELLEN ${PROJECT_SOURCE_DIR})
include(CPack)
