# Every routine of the manifest (mathlib/manifest.h) has what measures and fuzzes it: reference
# tables (tests/data/<name>_*.tsv, lowercase; not for the exact routines, whose accuracy field is
# "exact", nor for those over the platform's functions, whose accuracy is "the platform's ..."),
# segments of the accuracy report (a "Name": entry of tools/accuracy/segments.py), and
# a call in the library fuzzer (fuzz/library_calls.h makes its list from the manifest, with a
# decoder for each signature class). An overload shares the tables and segments of its name.
# Run as: cmake -DSOURCE_DIR=<repository> -P tests/manifest_coverage.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "manifest_coverage: pass -DSOURCE_DIR=<repository>")
endif()

file(READ ${SOURCE_DIR}/mathlib/manifest.h manifest)
file(READ ${SOURCE_DIR}/tools/accuracy/segments.py segments)
file(READ ${SOURCE_DIR}/fuzz/library_calls.h fuzz)
# Semicolons and square brackets would split or join CMake's list elements.
string(REPLACE ";" "<semicolon>" manifest "${manifest}")
string(REPLACE "[" "<bracket>" manifest "${manifest}")
string(REPLACE "]" "</bracket>" manifest "${manifest}")
file(GLOB tables RELATIVE ${SOURCE_DIR}/tests/data ${SOURCE_DIR}/tests/data/*_*.tsv)

# One entry: its first line and the indented lines that carry it on.
string(REGEX MATCHALL "\nSF_ROUTINE\\([^\n]*(\n [^\n]*)*" entries "${manifest}")
if(NOT entries)
  message(FATAL_ERROR "manifest_coverage: no SF_ROUTINE entry read")
endif()

set(failed FALSE)
set(signatures "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\nSF_ROUTINE\\(([A-Za-z_0-9]+), *([A-Z_]+),.*" "\\1" name "${entry}")
  string(REGEX REPLACE "^\nSF_ROUTINE\\(([A-Za-z_0-9]+), *([A-Z_]+),.*" "\\2" signature "${entry}")
  list(APPEND signatures ${signature})
  string(TOLOWER ${name} lower)
  # Exempt: the exact routines (an accuracy field that begins "exact") and those computed over
  # the platform's functions (a meaning that says so).
  if(NOT entry MATCHES "\"exact[^\"]*\"\\)$" AND NOT entry MATCHES "over the platform's")
    set(found FALSE)
    foreach(table IN LISTS tables)
      if(table MATCHES "^${lower}_")
        set(found TRUE)
        break()
      endif()
    endforeach()
    if(NOT found)
      message(SEND_ERROR "${name} has no reference table tests/data/${lower}_*.tsv")
      set(failed TRUE)
    endif()
  endif()
  string(FIND "${segments}" "\n    \"${name}\":" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${name} has no segments in tools/accuracy/segments.py")
    set(failed TRUE)
  endif()
endforeach()

# The fuzzer's calls come from the manifest, each signature class through its decoder.
if(NOT fuzz MATCHES "#include \"mathlib/manifest.h\"")
  message(SEND_ERROR "fuzz/library_calls.h no longer makes its calls from the manifest")
  set(failed TRUE)
endif()
list(REMOVE_DUPLICATES signatures)
foreach(signature IN LISTS signatures)
  if(NOT fuzz MATCHES "#define SF_FUZZ_${signature}\\(")
    message(SEND_ERROR "fuzz/library_calls.h has no call for the signature class ${signature}")
    set(failed TRUE)
  endif()
endforeach()

if(NOT failed)
  list(LENGTH entries count)
  message(STATUS "manifest_coverage: the ${count} entries have tables, segments and fuzz calls")
endif()
