# Fails when a parameterised case is listed by index or by a printed value instead of a name
# generator's readable name (see CaseName.h): such names change from run to run or cannot be
# selected with ctest -R. Run with -DBUILD_DIR=<the build tree>.
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N WORKING_DIRECTORY ${BUILD_DIR}
                OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest -N failed:\n${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(bad "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "Test +#[0-9]+: (.*)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  # A case name is what follows the last '/' of a parameterised test; it must be a word, not an
  # index, and nothing but letters, digits and '_' may appear in it.
  if(name MATCHES "/([^/]*)$")
    set(case "${CMAKE_MATCH_1}")
    if(case MATCHES "^[0-9]+$" OR NOT case MATCHES "^[A-Za-z0-9_]+$")
      string(APPEND bad "  ${name}\n")
    endif()
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "Parameterised cases without readable names (give the suite a name generator):\n${bad}")
endif()
