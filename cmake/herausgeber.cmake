# Who gives the package out and where the project is published. The package
# names its maintainer: Debian's tools take the one who builds a package from
# DEBFULLNAME and DEBEMAIL, and so does this build; without them it names the
# project's developers, whose address is to be replaced by a real one before a
# package is given out: -DLUMIRAX_PAKET_BETREUER="Name <address>" (README).
# LUMIRAX_WEBADRESSE, where the project's repository is published, gives the
# package's homepage and the address of the AppStream screenshot
# (data/screenshots/hauptfenster.png there); without it neither is named,
# rather than an address that leads nowhere.
set(lumirax_betreuer "The LUMIRAX developers <maintainers@lumirax.org>")
if(NOT "$ENV{DEBEMAIL}" STREQUAL "")
  if("$ENV{DEBEMAIL}" MATCHES "<")
    set(lumirax_betreuer "$ENV{DEBEMAIL}")
  elseif(NOT "$ENV{DEBFULLNAME}" STREQUAL "")
    set(lumirax_betreuer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
  else()
    set(lumirax_betreuer "The LUMIRAX developers <$ENV{DEBEMAIL}>")
  endif()
endif()
set(LUMIRAX_PAKET_BETREUER "${lumirax_betreuer}" CACHE STRING "Maintainer named in the Debian package")
set(LUMIRAX_WEBADRESSE "" CACHE STRING "Web address of the project's published repository (homepage)")
string(REGEX REPLACE "/+$" "" lumirax_webadresse "${LUMIRAX_WEBADRESSE}")
set(LUMIRAX_BILDSCHIRMFOTO_ADRESSE "" CACHE STRING
    "Web address of data/screenshots/hauptfenster.png (default: LUMIRAX_WEBADRESSE/raw/HEAD/...)")
if(LUMIRAX_BILDSCHIRMFOTO_ADRESSE STREQUAL "" AND NOT lumirax_webadresse STREQUAL "")
  set(lumirax_bildschirmfoto "${lumirax_webadresse}/raw/HEAD/data/screenshots/hauptfenster.png")
else()
  set(lumirax_bildschirmfoto "${LUMIRAX_BILDSCHIRMFOTO_ADRESSE}")
endif()
