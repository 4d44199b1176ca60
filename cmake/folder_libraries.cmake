# Each source folder is a library of its own: worldial_<folder> holds its portable core,
# worldial_<folder>_win32 its Win32 files (wingui/ is Win32 alone: worldial_wingui). A library links
# the folders below it that it uses and none above (scripts/check-include-order.sh keeps the order);
# worldial_core gathers every portable library (their names: the global property
# WORLDIAL_CORE_LIBRARIES), worldial_win32 every Win32 one, for the tests, the fuzzers and the
# benchmark.
add_library(worldial_core INTERFACE)
if(WIN32)
  add_library(worldial_win32 INTERFACE)
  target_link_libraries(worldial_win32 INTERFACE worldial_core)
endif()

# worldial_folder_library(<name> CORE|WIN32 SOURCES <files> USES <libraries below it>)
function(worldial_folder_library name layer)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;USES")
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${arg_USES})
  worldial_set_options(${name})
  if(layer STREQUAL "CORE")
    target_link_libraries(worldial_core INTERFACE ${name})
    set_property(GLOBAL APPEND PROPERTY WORLDIAL_CORE_LIBRARIES ${name})
  else()
    target_link_libraries(worldial_win32 INTERFACE ${name})
  endif()
endfunction()
