# The accuracy figures of the public header and of the manifest against the accuracy report's
# figures file (docs/accuracy/figures.tsv, written by tools/accuracy/run): every routine with a
# figure has, in include/sfcalc/sfcalc.h, the line
#   // Measured: Name, at most <max> <unit> (worst: <segment>).
# right above its first declaration, and in mathlib/manifest.h the accuracy field
#   "at most <max> <unit> on the accuracy report's segments (worst: <segment>)"
# in each of its entries (a figure of 0.00: "// Measured: Name, exact on every segment." and
# "exact on every segment of the accuracy report"); no other comment line of the header states a figure in ulp or units.
# Run as: cmake -DSOURCE_DIR=<repository> -P tests/figures_check.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "figures_check: pass -DSOURCE_DIR=<repository>")
endif()

set(errors "")

# The worst figure of each routine: the rows "Name<TAB>*<TAB>max<TAB>unit<TAB>segment".
file(STRINGS "${SOURCE_DIR}/docs/accuracy/figures.tsv" rows)
set(names "")
foreach(row IN LISTS rows)
  if(row MATCHES "^([A-Za-z0-9_]+)\t\\*\t([^\t]+)\t([^\t]+)\t([^\t]+)$")
    list(APPEND names "${CMAKE_MATCH_1}")
    if(CMAKE_MATCH_2 STREQUAL "0.00")
      set(header_${CMAKE_MATCH_1} "// Measured: ${CMAKE_MATCH_1}, exact on every segment.")
      set(manifest_${CMAKE_MATCH_1} "exact on every segment of the accuracy report")
    else()
      set(header_${CMAKE_MATCH_1}
          "// Measured: ${CMAKE_MATCH_1}, at most ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} (worst: ${CMAKE_MATCH_4}).")
      set(manifest_${CMAKE_MATCH_1}
          "at most ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} on the accuracy report's segments (worst: ${CMAKE_MATCH_4})")
    endif()
  endif()
endforeach()
list(LENGTH names count)
if(count EQUAL 0)
  message(FATAL_ERROR "figures_check: no figures in docs/accuracy/figures.tsv")
endif()

# The header: the line above each routine's first declaration, and no figure elsewhere.
file(STRINGS "${SOURCE_DIR}/include/sfcalc/sfcalc.h" lines)
set(previous "")
set(declared "")
foreach(line IN LISTS lines)
  if(line MATCHES "^double ([A-Za-z0-9_]+)\\(")
    set(name "${CMAKE_MATCH_1}")
    if(NOT name IN_LIST declared AND DEFINED header_${name})
      list(APPEND declared "${name}")
      if(NOT previous STREQUAL header_${name})
        string(APPEND errors "sfcalc.h: above ${name}: \"${previous}\", the figures give \"${header_${name}}\"\n")
      endif()
    endif()
  elseif(line MATCHES "^// Measured: ([A-Za-z0-9_]+),")
    if(NOT DEFINED header_${CMAKE_MATCH_1})
      string(APPEND errors "sfcalc.h: \"${line}\" names a routine without a figure\n")
    endif()
  elseif(line MATCHES "^//")
    # Thresholds of a routine's own error estimate ("an error bound above 300 ulp") are not figures.
    string(REGEX REPLACE "above [0-9]+ ulp" "" stripped "${line}")
    if(stripped MATCHES "[0-9] (ulp|units)")
      string(APPEND errors "sfcalc.h: a hand-written figure: \"${line}\"\n")
    endif()
  endif()
  set(previous "${line}")
endforeach()
foreach(name IN LISTS names)
  if(NOT name IN_LIST declared)
    string(APPEND errors "sfcalc.h: no declaration of ${name}, which has a figure\n")
  endif()
endforeach()

# The manifest: each entry's accuracy field, its last argument, on the entry's closing line.
file(STRINGS "${SOURCE_DIR}/mathlib/manifest.h" lines)
set(name "")
foreach(line IN LISTS lines)
  if(line MATCHES "^SF_ROUTINE\\(([A-Za-z0-9_]+),")
    set(name "${CMAKE_MATCH_1}")
  endif()
  if(name AND line MATCHES "^ *\"(.*)\"\\)$")
    set(field "${CMAKE_MATCH_1}")
    if(DEFINED manifest_${name} AND NOT field STREQUAL manifest_${name})
      string(APPEND errors "manifest.h: ${name}'s accuracy \"${field}\", the figures give \"${manifest_${name}}\"\n")
    endif()
    set(name "")
  endif()
endforeach()

if(errors)
  message(FATAL_ERROR "the figures disagree with docs/accuracy/figures.tsv "
                      "(regenerate with tools/accuracy/run):\n${errors}")
endif()
message(STATUS "the header's and the manifest's figures agree with docs/accuracy/figures.tsv (${count} routines)")
