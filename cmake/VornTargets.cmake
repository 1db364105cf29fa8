# Helpers that every folder uses to declare its targets with the project's flags.
#
#   vorn_library(name SOURCES ... [LIBS ...])      static library of project code
#   vorn_executable(name SOURCES ... [LIBS ...] [GUI])
#   vorn_test(name SOURCES ... [LIBS ...] [TIMEOUT s] [GUI])
#       a GoogleTest executable registered with CTest; GUI tests run under Xvfb.

set(VORN_CHARSET_FLAGS -finput-charset=UTF-8 -fexec-charset=GBK)
# Project code builds without warnings, and every warning stops the build, so it stays so. (A
# CString passed to a printf-style call, the log for one, is among them: it goes through "..."
# as an object, not as its text.) Third-party headers are included as system headers.
set(VORN_WARNING_FLAGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers
    -Werror)

function(vorn_apply_flags target)
  target_compile_options(${target} PRIVATE ${VORN_CHARSET_FLAGS} ${VORN_WARNING_FLAGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform)
  if(VORN_WIN64)
    target_compile_definitions(${target} PUBLIC WIN32 _WIN32_WINNT=0x0601 WINVER=0x0601
      _CRT_SECURE_NO_WARNINGS)
  endif()
endfunction()

function(vorn_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  vorn_apply_flags(${name})
  if(A_LIBS)
    target_link_libraries(${name} PUBLIC ${A_LIBS})
  endif()
endfunction()

function(vorn_executable name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS" ${ARGN})
  if(A_GUI AND VORN_WIN64)
    add_executable(${name} WIN32 ${A_SOURCES})
  else()
    add_executable(${name} ${A_SOURCES})
  endif()
  vorn_apply_flags(${name})
  if(A_LIBS)
    target_link_libraries(${name} PRIVATE ${A_LIBS})
  endif()
endfunction()

function(vorn_test name)
  cmake_parse_arguments(A "GUI" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  vorn_apply_flags(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main)
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  if(A_GUI AND VORN_WIN64)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tools/wine-run.sh --gui
             $<TARGET_FILE:${name}> --gtest_color=no)
  else()
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "VORN_SOURCE_DIR=${PROJECT_SOURCE_DIR};VORN_BINARY_DIR=${PROJECT_BINARY_DIR}")
  if(A_GUI AND VORN_WIN64)
    # Wine without a window manager can lose track of top-level windows that two programs
    # open and close at the same moment (X BadWindow): tests with visible windows take turns.
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK vorn_display)
  endif()
endfunction()
