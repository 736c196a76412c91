# sfcalc_add_library(<name> SOURCES <src>... OUTPUT_NAME <file name> INTERNAL_INCLUDE <dir>
#                    SYMBOLS <version script> [DEPENDS <name>...])
#
# Defines, for the library <name>:
#   sfcalc_<name>_objects  the sources compiled once, position-independent;
#   sfcalc_<name>          the installed library (alias sfcalc::<name>), static, or shared with the
#                          version SOVERSION and only the symbols of the version script exported;
#                          its usage requirements name the public headers and C++17 only;
#   sfcalc::<name>_internal the same code with the internal headers on the include path and every
#                          symbol reachable, for the in-tree tests, benchmarks and fuzz targets.
function(sfcalc_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_NAME;INTERNAL_INCLUDE;SYMBOLS" "SOURCES;DEPENDS")
  set(objects sfcalc_${name}_objects)
  set(library sfcalc_${name})

  add_library(${objects} OBJECT ${arg_SOURCES})
  set_target_properties(${objects} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  # Position-independent code may still inline and call directly within the library, and reach
  # the per-thread reports and gamma sign as cheaply as a global (the static TLS block of
  # initial-exec: the library's thread-local data is a few hundred bytes).
  target_compile_options(${objects} PRIVATE -fno-semantic-interposition -ftls-model=initial-exec)
  target_include_directories(${objects} PRIVATE
    ${PROJECT_SOURCE_DIR}/include ${arg_INTERNAL_INCLUDE})
  foreach(dep IN LISTS arg_DEPENDS)
    target_include_directories(${objects} PRIVATE
      $<TARGET_PROPERTY:sfcalc_${dep}_internal_headers,INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()

  if(SFCALC_SHARED)
    add_library(${library} SHARED $<TARGET_OBJECTS:${objects}>)
    set_target_properties(${library} PROPERTIES
      VERSION ${PROJECT_VERSION} SOVERSION ${SFCALC_SOVERSION})
    target_link_options(${library} PRIVATE
      "LINKER:--version-script=${arg_SYMBOLS}" "LINKER:--no-undefined")
    set_property(TARGET ${library} APPEND PROPERTY LINK_DEPENDS ${arg_SYMBOLS})
  else()
    add_library(${library} STATIC $<TARGET_OBJECTS:${objects}>)
    # A C program links with the C compiler, which does not add the C++ runtime and libm that the
    # library's code needs: they come with the library.
    target_link_libraries(${library} INTERFACE ${SFCALC_CXX_RUNTIME})
  endif()
  set_target_properties(${library} PROPERTIES EXPORT_NAME ${name} OUTPUT_NAME ${arg_OUTPUT_NAME})
  target_include_directories(${library} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${library} INTERFACE cxx_std_17)
  foreach(dep IN LISTS arg_DEPENDS)
    target_link_libraries(${library} PUBLIC sfcalc_${dep})
  endforeach()
  add_library(sfcalc::${name} ALIAS ${library})

  # The internal headers of this library (and of those it builds on).
  add_library(sfcalc_${name}_internal_headers INTERFACE)
  target_include_directories(sfcalc_${name}_internal_headers INTERFACE
    ${PROJECT_SOURCE_DIR}/include ${arg_INTERNAL_INCLUDE})
  foreach(dep IN LISTS arg_DEPENDS)
    target_link_libraries(sfcalc_${name}_internal_headers INTERFACE sfcalc_${dep}_internal_headers)
  endforeach()

  if(SFCALC_SHARED)
    add_library(sfcalc_${name}_internal STATIC $<TARGET_OBJECTS:${objects}>)
    foreach(dep IN LISTS arg_DEPENDS)
      target_link_libraries(sfcalc_${name}_internal PUBLIC sfcalc_${dep}_internal)
    endforeach()
  else()
    add_library(sfcalc_${name}_internal INTERFACE)
    target_link_libraries(sfcalc_${name}_internal INTERFACE ${library})
  endif()
  target_link_libraries(sfcalc_${name}_internal INTERFACE sfcalc_${name}_internal_headers)
  add_library(sfcalc::${name}_internal ALIAS sfcalc_${name}_internal)
endfunction()
