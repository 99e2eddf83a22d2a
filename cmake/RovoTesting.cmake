# Shared helpers for registering GoogleTest suites next to the code they test.
find_package(GTest REQUIRED)
include(GoogleTest)

set(ROVO_FIXTURES_DIR ${CMAKE_SOURCE_DIR}/tests/fixtures)

# rovo_add_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l])
function(rovo_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ROVO_FIXTURES_DIR="${ROVO_FIXTURES_DIR}")
  # An empty label list must not swallow the next property name.
  set(labels "${T_LABELS}")
  if(NOT labels)
    set(labels "unlabelled")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${labels}")
endfunction()
