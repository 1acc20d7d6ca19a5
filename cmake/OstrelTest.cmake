# ostrel_test(NAME SOURCES... LIBS... [GUI])
# One test program per area. GUI tests use the display (windows, or fonts, which Wine loads through the
# desktop that the first of them starts), so they run one at a time. A dialog no test answers fails the test
# that meets it (tests/support/unexpected_dialogs.h).
function(ostrel_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ostrel_unexpected_dialogs GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  add_dependencies(${name} ostrel_data)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${OSTREL_OUT})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  if(T_GUI)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK display)
  endif()
endfunction()
