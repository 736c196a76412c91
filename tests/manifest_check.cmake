# The manifest (mathlib/manifest.h) against the public header (include/sfcalc/sfcalc.h): every
# routine the header declares has a manifest entry of its signature, and every entry a
# declaration. Run as: cmake -DSOURCE_DIR=<repository> -P tests/manifest_check.cmake
#
# The header's declarations are read as the lines "double Name(<parameters>);" (the header
# declares nothing else at the start of a line that returns a double); each parameter list, with
# the names dropped, gives the signature class of the manifest.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "manifest_check: pass -DSOURCE_DIR=<repository>")
endif()

file(READ ${SOURCE_DIR}/include/sfcalc/sfcalc.h header)
file(READ ${SOURCE_DIR}/mathlib/manifest.h manifest)
# A semicolon would split CMake's lists: the declarations end in "@" here.
string(REPLACE ";" "@" header "${header}")

# Parameter types, names dropped, joined by commas -> the signature class.
set(class_double "D_D")
set(class_double,double "D_DD")
set(class_double,double,double "D_DDD")
set(class_double,double,double,double "D_DDDD")
set(class_int,double "D_ID")
set(class_double,int* "D_D_SIGN")

set(declared "")
string(REGEX MATCHALL "\ndouble [A-Za-z_][A-Za-z_0-9]*\\([^)]*\\)@" declarations "${header}")
foreach(declaration IN LISTS declarations)
  string(REGEX REPLACE "^\ndouble ([A-Za-z_0-9]+)\\(([^)]*)\\)@$" "\\1" name "${declaration}")
  string(REGEX REPLACE "^\ndouble ([A-Za-z_0-9]+)\\(([^)]*)\\)@$" "\\2" parameters "${declaration}")
  string(REGEX REPLACE "[\n ]+" " " parameters "${parameters}")
  string(REPLACE ", " "," parameters "${parameters}")
  # "double x" -> "double", "int* sign" -> "int*"
  string(REGEX REPLACE "([a-z]+\\*?) [A-Za-z_0-9]+" "\\1" types "${parameters}")
  set(signature "${class_${types}}")
  if(signature STREQUAL "")
    message(SEND_ERROR "sfcalc.h declares ${name}(${parameters}), of no signature class")
    continue()
  endif()
  list(APPEND declared "${name} ${signature}")
endforeach()

set(listed "")
string(REGEX MATCHALL "\nSF_ROUTINE\\([A-Za-z_0-9]+, *[A-Z_]+," entries "${manifest}")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\nSF_ROUTINE\\(([A-Za-z_0-9]+), *([A-Z_]+),$" "\\1 \\2" routine "${entry}")
  list(APPEND listed "${routine}")
endforeach()

list(LENGTH declared declared_count)
list(LENGTH listed listed_count)
if(declared_count EQUAL 0 OR listed_count EQUAL 0)
  message(FATAL_ERROR "manifest_check: read ${declared_count} declarations and ${listed_count} "
    "manifest entries: the patterns no longer match the files")
endif()

set(failed FALSE)
foreach(routine IN LISTS declared)
  if(NOT routine IN_LIST listed)
    message(SEND_ERROR "include/sfcalc/sfcalc.h declares ${routine}, which the manifest lacks")
    set(failed TRUE)
  endif()
endforeach()
foreach(routine IN LISTS listed)
  if(NOT routine IN_LIST declared)
    message(SEND_ERROR "the manifest lists ${routine}, which include/sfcalc/sfcalc.h does not "
      "declare")
    set(failed TRUE)
  endif()
endforeach()
list(REMOVE_DUPLICATES listed)
list(LENGTH listed distinct_count)
if(NOT distinct_count EQUAL listed_count)
  message(SEND_ERROR "the manifest lists a routine twice with the same signature")
  set(failed TRUE)
endif()
if(NOT failed)
  message(STATUS "manifest_check: the ${listed_count} manifest entries match the public header")
endif()
