# Installs an sfcalc build into a fresh prefix, then builds and runs the consumer project against
# it twice: through find_package(sfcalc), and through pkg-config with -std=c++17 -Werror.
#
# cmake -D BUILD_DIR=<sfcalc build> -D SOURCE_DIR=<sfcalc source> -D WORK_DIR=<scratch>
#       -D CXX=<compiler> -D LIBDIR=<CMAKE_INSTALL_LIBDIR> [-D SHARED=ON] -P run_consumer.cmake
#
# With SHARED=ON, BUILD_DIR is first configured and built from SOURCE_DIR with SFCALC_SHARED=ON,
# and the shared libraries' exported symbols are compared with the version scripts.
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
if(NOT headers STREQUAL "sfcalc/errors.h;sfcalc/evaluate.h;sfcalc/sfcalc.h")
  message(FATAL_ERROR "installed headers: ${headers}")
endif()

# The shared libraries export exactly the symbols of their version scripts.
if(SHARED)
  foreach(pair "libsfcalc.so;mathlib.map" "libsfcalc-eval.so;eval.map")
    list(GET pair 0 library)
    list(GET pair 1 map)
    file(STRINGS ${SOURCE_DIR}/cmake/${map} lines REGEX "^ *\"")
    set(expected "")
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
  file(GLOB sonames ${prefix}/${LIBDIR}/libsfcalc.so.0)
  if(NOT sonames)
    message(FATAL_ERROR "no libsfcalc.so.0 (SOVERSION) installed")
  endif()
endif()

run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/project -B ${WORK_DIR}/build
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/consumer)
message(STATUS "find_package: ${run_output}")

set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
run(pkg-config --cflags --libs sfcalc)
string(STRIP "${run_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
set(project ${CMAKE_CURRENT_LIST_DIR}/project)
run(${CXX} -std=c++17 -Wall -Wextra -Wpedantic -Werror -I${project} ${project}/main.cpp
    ${project}/special.cpp ${flags} -Wl,-rpath,${prefix}/${LIBDIR}
    -o ${WORK_DIR}/pkg_config_consumer)
run(${WORK_DIR}/pkg_config_consumer)
message(STATUS "pkg-config: ${run_output}")
