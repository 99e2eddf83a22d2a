# Shared helpers for registering GoogleTest suites next to the code they test.
find_package(GTest REQUIRED)
include(GoogleTest)

# rovo_add_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l])
function(rovo_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # An empty label list must not swallow the next property name.
  set(labels "${T_LABELS}")
  if(NOT labels)
    set(labels "unlabelled")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${labels}")
endfunction()

# rovo_add_whole_program_test(name [WINDOW_MANAGER] script [program...]): a
# shell script that drives real programs under a private X server, with
# openbox managing the windows when asked.
function(rovo_add_whole_program_test name)
  cmake_parse_arguments(W "WINDOW_MANAGER" "" "" ${ARGN})
  set(wm)
  if(W_WINDOW_MANAGER)
    set(wm --window-manager)
  endif()
  add_test(NAME whole_program_${name}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/whole_program/run_under_x.sh ${wm} ${W_UNPARSED_ARGUMENTS})
  set_tests_properties(whole_program_${name} PROPERTIES
    TIMEOUT 120 RUN_SERIAL TRUE
    ENVIRONMENT "QT_QPA_PLATFORM=xcb" LABELS "whole_program")
endfunction()
