# Debian's hardening flags, as dpkg-buildflags gives them to every package of
# the distribution: fortified libc calls, the stack protector, read-only
# relocations bound at start (relro, bindnow) and position-independent
# programs. Off for a plain build, where the user's or packager's own flags
# rule; scripts/build.sh turns it on wherever dpkg-buildflags is installed,
# so the package built from its tree is hardened as lintian expects.
option(LUMIRAX_DPKG_BUILDFLAGS "Add Debian's hardening flags from dpkg-buildflags" OFF)
if(NOT LUMIRAX_DPKG_BUILDFLAGS)
  return()
endif()

find_program(LUMIRAX_DPKG_BUILDFLAGS_PROGRAMM dpkg-buildflags REQUIRED)
set(lumirax_dpkg_flags)
foreach(art CPPFLAGS CXXFLAGS LDFLAGS)
  # Run in the source folder: the -ffile-prefix-map it gives then maps the
  # sources' paths to ".", so no program names the folder it was built in.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${LUMIRAX_DPKG_BUILDFLAGS_PROGRAMM} --get ${art}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # The build type chooses optimisation and debugging information.
  list(FILTER flags EXCLUDE REGEX "^-(O.*|g)$")
  set(lumirax_dpkg_${art} ${flags})
endforeach()

# glibc's fortified calls need an optimising build; a Debug build (-O0) would
# only get glibc's warning that they are off.
foreach(flag IN LISTS lumirax_dpkg_CPPFLAGS)
  if(flag MATCHES "^-D_FORTIFY_SOURCE")
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
  else()
    add_compile_options(${flag})
  endif()
endforeach()
add_compile_options(${lumirax_dpkg_CXXFLAGS})
add_link_options(${lumirax_dpkg_LDFLAGS})

# Position-independent programs, whatever the compiler's default.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
message(STATUS "Hardening flags from dpkg-buildflags: ${lumirax_dpkg_CPPFLAGS};${lumirax_dpkg_CXXFLAGS};${lumirax_dpkg_LDFLAGS}")
