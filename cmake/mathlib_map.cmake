# Writes the version script of the shared function library: the template cmake/mathlib.map with
# its placeholder line (SFCALC_ROUTINE_SYMBOLS between at signs) replaced by one C++ symbol for each entry of the manifest of
# public routines (mathlib/manifest.h), qualified as the public header declares it (in namespace
# sf, or in an inline namespace of it such as sf::exact). Run at build time:
#   cmake -DMANIFEST=... -DHEADER=include/sfcalc/sfcalc.h -DTEMPLATE=cmake/mathlib.map
#         -DOUTPUT=<build>/mathlib.map -P cmake/mathlib_map.cmake
cmake_minimum_required(VERSION 3.25)

file(READ ${MANIFEST} manifest)
file(READ ${HEADER} header)

# The parameter lists of the signature classes, as the demangler writes them.
set(parameters_D_D "double")
set(parameters_D_DD "double, double")
set(parameters_D_DDD "double, double, double")
set(parameters_D_DDDD "double, double, double, double")
set(parameters_D_ID "int, double")
set(parameters_D_D_SIGN "double, int*")

# The names the header declares inside an inline namespace: "inline namespace N {" up to the
# next line that closes it.
# Semicolons and square brackets would split or join CMake's list elements.
string(REPLACE ";" "@" header "${header}")
string(REPLACE "[" "<" header "${header}")
string(REPLACE "]" ">" header "${header}")
string(REGEX MATCHALL "\ninline namespace [A-Za-z_0-9]+ {[^}]*}" blocks "${header}")
foreach(block IN LISTS blocks)
  string(REGEX REPLACE "^\ninline namespace ([A-Za-z_0-9]+) {.*" "\\1" space "${block}")
  string(REGEX MATCHALL "\ndouble [A-Za-z_0-9]+\\(" declared "${block}")
  foreach(d IN LISTS declared)
    string(REGEX REPLACE "^\ndouble ([A-Za-z_0-9]+)\\($" "\\1" name "${d}")
    set(namespace_${name} "${space}::")
  endforeach()
endforeach()

set(symbols "")
string(REGEX MATCHALL "\nSF_ROUTINE\\([A-Za-z_0-9]+, *[A-Z_]+," entries "${manifest}")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\nSF_ROUTINE\\(([A-Za-z_0-9]+), *([A-Z_]+),$" "\\1" name "${entry}")
  string(REGEX REPLACE "^\nSF_ROUTINE\\(([A-Za-z_0-9]+), *([A-Z_]+),$" "\\2" signature "${entry}")
  if(NOT DEFINED parameters_${signature})
    message(FATAL_ERROR "mathlib_map: ${name} has the unknown signature class ${signature}")
  endif()
  string(APPEND symbols
    "      \"sf::${namespace_${name}}${name}(${parameters_${signature}})\"<semicolon>\n")
endforeach()
if(symbols STREQUAL "")
  message(FATAL_ERROR "mathlib_map: no SF_ROUTINE entry read from ${MANIFEST}")
endif()
string(REGEX REPLACE "\n$" "" symbols "${symbols}")
string(REPLACE "<semicolon>" ";" SFCALC_ROUTINE_SYMBOLS "${symbols}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
