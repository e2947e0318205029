# The Debian package: `cpack -G DEB` in the build tree, from the files the
# install rules put in place.
set(LUMIRAX_PAKET_BETREUER "The LUMIRAX developers <maintainers@lumirax.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumirax)
set(CPACK_PACKAGE_VENDOR "The LUMIRAX developers")
set(CPACK_PACKAGE_CONTACT "${LUMIRAX_PAKET_BETREUER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://lumirax.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reflection and refraction of light, for physics lessons")
set(CPACK_PACKAGE_DESCRIPTION
  "LUMIRAX shows a plane light wave meeting the surface of a second transparent
medium. The user sets the angle of incidence and the refractive index and sees
the angle of refraction, the Fresnel reflectivities for both polarisations,
the reflectance and the transmittance, with a 3D picture of the rays, wave
fronts and field vectors. The program speaks German.
.
lumirax-export writes the same numbers as CSV and the picture as PNG for
worksheets.")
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
include(CPack)
