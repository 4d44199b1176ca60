# Writes the CTest tests of one group of a Windows test program's tests (worldial_add_program_tests):
# the group is split across at most as many Wine desktops as it has tests, so that every shard, and
# every Wine start, runs at least one. Run at build time, from the program's sources as built:
#   cmake -DGROUP=<group file> -DOUTPUT=<tests file> -P program_shards.cmake
# The group file sets name, sources, source_dir, command, filter, environment, properties, desktops
# and first (the desktop of the group's first shard).
include("${GROUP}")

# Whether a test's full name is chosen by a GoogleTest filter (POSITIVE[-NEGATIVE], ':'-separated
# patterns with * and ?).
function(worldial_filter_regex patterns out)
  set(alternatives "")
  string(REPLACE ":" ";" patterns "${patterns}")
  foreach(pattern IN LISTS patterns)
    string(REGEX REPLACE "([][.+^$()|\\\\])" "\\\\\\1" pattern "${pattern}")
    string(REPLACE "*" ".*" pattern "${pattern}")
    string(REPLACE "?" "." pattern "${pattern}")
    list(APPEND alternatives "${pattern}")
  endforeach()
  list(JOIN alternatives "|" regex)
  set(${out} "^(${regex})$" PARENT_SCOPE)
endfunction()

set(positive "${filter}")
set(negative "")
string(FIND "${filter}" "-" dash)
if(dash GREATER_EQUAL 0)
  string(SUBSTRING "${filter}" 0 ${dash} positive)
  math(EXPR after "${dash} + 1")
  string(SUBSTRING "${filter}" ${after} -1 negative)
endif()
if(positive STREQUAL "")
  set(positive "*")
endif()
worldial_filter_regex("${positive}" chosen)
worldial_filter_regex("${negative}" left_out)

# TEST and TEST_F each make exactly one test; parameterised and typed tests, which make as many as
# they are instantiated with, are not counted, so that the count never exceeds what runs.
set(count 0)
foreach(source IN LISTS sources)
  if(NOT source MATCHES "\\.cpp$")
    continue()
  endif()
  if(NOT IS_ABSOLUTE "${source}")
    set(source "${source_dir}/${source}")
  endif()
  file(READ "${source}" text)
  string(REGEX MATCHALL "\n[ \t]*TEST(_F)?\\([ \t\r\n]*[A-Za-z0-9_]+[ \t\r\n]*,[ \t\r\n]*[A-Za-z0-9_]+" tests "\n${text}")
  foreach(test IN LISTS tests)
    string(REGEX REPLACE "^.*\\([ \t\r\n]*([A-Za-z0-9_]+)[ \t\r\n]*,[ \t\r\n]*([A-Za-z0-9_]+)$" "\\1.\\2" test "${test}")
    if(test MATCHES "^DISABLED_|\\.DISABLED_" OR NOT test MATCHES "${chosen}")
      continue()
    endif()
    if(NOT negative STREQUAL "" AND test MATCHES "${left_out}")
      continue()
    endif()
    math(EXPR count "${count} + 1")
  endforeach()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${name}: no test of its program matches the filter '${filter}'")
endif()

set(shards ${desktops})
if(count LESS shards)
  set(shards ${count})
endif()
# Bracket arguments keep every character of a value as it is.
function(worldial_bracket value out)
  set(${out} "[==[${value}]==]" PARENT_SCOPE)
endfunction()
set(arguments "")
foreach(argument IN LISTS command)
  worldial_bracket("${argument}" argument)
  string(APPEND arguments " ${argument}")
endforeach()
set(content "# ${count} tests on ${shards} desktops\n")
math(EXPR last "${shards} - 1")
foreach(index RANGE ${last})
  math(EXPR k "(${first} + ${index}) % ${desktops}")
  worldial_bracket("WORLDIAL_WINE_DESKTOP=${k};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};${environment}"
                   shard_environment)
  string(APPEND content "add_test(${name}_on${k}${arguments})\n"
         "set_tests_properties(${name}_on${k} PROPERTIES FIXTURES_REQUIRED wine_desktop_${k} "
         "RESOURCE_LOCK wine_desktop_${k} ENVIRONMENT ${shard_environment} ${properties})\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${content}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
