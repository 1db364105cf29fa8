# Tests of the framework's requests: bodies and reply texts in both trees.
vorn_test(framework_requests_core_tests TIMEOUT 60
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FrameworkRequestBodiesTest.cpp
  LIBS vorn_framework_conn_core)

if(VORN_WIN64)
  # Under Wine over a scripted socket and against the stand-in game server, which the runner
  # starts natively from the native tree and stops.
  set(VORN_NATIVE_TOOLS_DIR "${PROJECT_SOURCE_DIR}/build/native" CACHE PATH
      "Native build tree that holds the helper programs of the Wine tests")
  add_executable(framework_requests_wine_tests ${CMAKE_CURRENT_LIST_DIR}/RequestsWineTest.cpp)
  vorn_apply_flags(framework_requests_wine_tests)
  target_link_libraries(framework_requests_wine_tests PRIVATE vorn_framework_conn GTest::gtest
    GTest::gtest_main)
  add_test(NAME framework_requests_wine_tests
    COMMAND ${PROJECT_SOURCE_DIR}/tests/e2e/run-server-round.sh
            ${VORN_NATIVE_TOOLS_DIR}/standin/server/vorn_server
            ${PROJECT_SOURCE_DIR}/standin/server/standin-keys.ini
            ${PROJECT_SOURCE_DIR}/tools/wine-run.sh --gui $<TARGET_FILE:framework_requests_wine_tests>
            --gtest_color=no)
  set_tests_properties(framework_requests_wine_tests PROPERTIES TIMEOUT 180)
endif()
