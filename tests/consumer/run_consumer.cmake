# Installs an sfcalc build into a fresh prefix, then builds and runs the consumer project against
# it twice: through find_package(sfcalc), and through pkg-config with -std=c++17 -Werror; and the
# C consumer (tests/consumer_c/project) the same two ways, with -std=c99 -Werror, its output
# compared with that of EXPECTED (the same calls through the C++ routines).
#
# cmake -D BUILD_DIR=<sfcalc build> -D SOURCE_DIR=<sfcalc source> -D WORK_DIR=<scratch>
#       -D CXX=<compiler> -D CC=<C compiler> -D EXPECTED=<c_consumer_expected>
#       -D LIBDIR=<CMAKE_INSTALL_LIBDIR> [-D SHARED=ON] -P run_consumer.cmake
#
# With SHARED=ON, BUILD_DIR is first configured and built from SOURCE_DIR with SFCALC_SHARED=ON,
# and the shared libraries' exported symbols are compared with the version scripts (the C++
# ones) and with the functions the installed C header declares (the C ones).
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGV}\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

if(SHARED)
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -DCMAKE_BUILD_TYPE=Release
      -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_INSTALL_LIBDIR=${LIBDIR} -DSFCALC_SHARED=ON
      -DBUILD_TESTING=OFF -DSFCALC_BUILD_BENCH=OFF)
  run(${CMAKE_COMMAND} --build ${BUILD_DIR} --parallel 2)
endif()
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# Only the public headers are installed.
file(GLOB_RECURSE headers RELATIVE ${prefix}/include ${prefix}/include/*)
list(SORT headers)
if(NOT headers STREQUAL "sfcalc/errors.h;sfcalc/evaluate.h;sfcalc/sfcalc.h;sfcalc/sfcalc_c.h")
  message(FATAL_ERROR "installed headers: ${headers}")
endif()

# The shared libraries export exactly the C++ symbols of their version scripts and the C
# functions of the header: the evaluator's (sfcalc_calculator_*, sfcalc_status_message) from
# the evaluator library, the others from the function library.
if(SHARED)
  file(STRINGS ${prefix}/include/sfcalc/sfcalc_c.h lines
    REGEX "^[a-z_]+( [a-z_]+)?\\*? \\*?sfcalc_[a-z0-9_]+\\(")
  set(c_functions_mathlib "")
  set(c_functions_eval "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^.*(sfcalc_[a-z0-9_]+)\\(.*$" "\\1" symbol "${line}")
    if(symbol MATCHES "^sfcalc_(calculator_|status_message$)")
      list(APPEND c_functions_eval ${symbol})
    else()
      list(APPEND c_functions_mathlib ${symbol})
    endif()
  endforeach()
  # The function library's script is written by its build from the manifest.
  foreach(pair "libsfcalc.so;${BUILD_DIR}/mathlib.map;mathlib"
      "libsfcalc-eval.so;${SOURCE_DIR}/cmake/eval.map;eval")
    list(GET pair 0 library)
    list(GET pair 1 map)
    list(GET pair 2 part)
    file(STRINGS ${map} lines REGEX "^ *\"")
    set(expected ${c_functions_${part}})
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^ *\"(.*)\";$" "\\1" symbol "${line}")
      list(APPEND expected "${symbol}")
    endforeach()
    run(nm -D -C --defined-only ${prefix}/${LIBDIR}/${library})
    string(REPLACE "\n" ";" lines "${run_output}")
    set(exported "")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[0-9a-f]+ [A-Za-z] " "" symbol "${line}")
      string(REGEX REPLACE "@@?SFCALC_0$" "" symbol "${symbol}")
      if(symbol AND NOT symbol STREQUAL "SFCALC_0")
        list(APPEND exported "${symbol}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES exported)  # a constructor's two entry points
    list(SORT exported)
    list(SORT expected)
    if(NOT exported STREQUAL expected)
      message(FATAL_ERROR "${library} exports\n  ${exported}\ninstead of\n  ${expected}")
    endif()
  endforeach()
  file(GLOB sonames ${prefix}/${LIBDIR}/libsfcalc.so.${SOVERSION})
  if(NOT sonames)
    message(FATAL_ERROR "no libsfcalc.so.${SOVERSION} (SOVERSION) installed")
  endif()
endif()

# The consumer calls every routine of the manifest, which it reads from the source tree.
run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/project -B ${WORK_DIR}/build
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Release
    -DSFCALC_SOURCE_DIR=${SOURCE_DIR})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/consumer)
message(STATUS "find_package: ${run_output}")

set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
run(pkg-config --cflags --libs sfcalc)
string(STRIP "${run_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
set(project ${CMAKE_CURRENT_LIST_DIR}/project)
run(${CXX} -std=c++17 -Wall -Wextra -Wpedantic -Werror -I${project} -I${SOURCE_DIR} ${project}/main.cpp
    ${project}/special.cpp ${flags} -Wl,-rpath,${prefix}/${LIBDIR}
    -o ${WORK_DIR}/pkg_config_consumer)
run(${WORK_DIR}/pkg_config_consumer)
message(STATUS "pkg-config: ${run_output}")

# The C consumer: the same lines as the C++ routines give, through CMake and through pkg-config.
run(${EXPECTED})
set(expected_lines "${run_output}")
set(c_project ${SOURCE_DIR}/tests/consumer_c/project)
run(${CMAKE_COMMAND} -S ${c_project} -B ${WORK_DIR}/c_build -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_C_COMPILER=${CC} -DCMAKE_BUILD_TYPE=Release -DSFCALC_SOURCE_DIR=${SOURCE_DIR})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/c_build)
run(${WORK_DIR}/c_build/c_consumer)
if(NOT run_output STREQUAL expected_lines)
  message(FATAL_ERROR "C consumer (find_package):\n${run_output}\nC++ routines:\n${expected_lines}")
endif()

run(pkg-config --cflags --libs sfcalc)
string(STRIP "${run_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(${CC} -std=c99 -Wall -Wextra -Wpedantic -Werror -I${SOURCE_DIR}/tests/consumer_c
    -I${SOURCE_DIR} ${c_project}/consumer.c ${flags} -pthread
    -Wl,-rpath,${prefix}/${LIBDIR} -o ${WORK_DIR}/pkg_config_c_consumer)
run(${WORK_DIR}/pkg_config_c_consumer)
if(NOT run_output STREQUAL expected_lines)
  message(FATAL_ERROR "C consumer (pkg-config):\n${run_output}\nC++ routines:\n${expected_lines}")
endif()
message(STATUS "C consumer: every routine as the C++ routines give it")
