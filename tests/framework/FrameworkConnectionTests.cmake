# Tests of the server connection: the portable parts in both trees.
vorn_test(framework_conn_core_tests TIMEOUT 60
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ConnectionCoreTest.cpp
  LIBS vorn_framework_conn_core)

if(VORN_WIN64)
  # Under Wine against the stand-in game server, the test peer and dante, which the two
  # runners of the network and end-to-end tests start natively from the native tree and stop.
  set(VORN_NATIVE_TOOLS_DIR "${PROJECT_SOURCE_DIR}/build/native" CACHE PATH
      "Native build tree that holds the helper programs of the Wine tests")
  add_executable(framework_conn_wine_tests ${CMAKE_CURRENT_LIST_DIR}/ConnectionWineTest.cpp)
  vorn_apply_flags(framework_conn_wine_tests)
  target_link_libraries(framework_conn_wine_tests PRIVATE vorn_framework_conn GTest::gtest
    GTest::gtest_main)
  add_test(NAME framework_conn_wine_tests
    COMMAND ${PROJECT_SOURCE_DIR}/tests/e2e/run-server-round.sh
            ${VORN_NATIVE_TOOLS_DIR}/standin/server/vorn_server
            ${PROJECT_SOURCE_DIR}/standin/server/standin-keys.ini
            ${PROJECT_SOURCE_DIR}/tests/net/run-socket-tests.sh
            ${VORN_NATIVE_TOOLS_DIR}/standin/peer/vorn_test_peer
            ${VORN_NATIVE_TOOLS_DIR}/tests/net/net_socks4a_proxy
            ${PROJECT_SOURCE_DIR}/tools/wine-run.sh --gui $<TARGET_FILE:framework_conn_wine_tests>
            --gtest_color=no)
  set_tests_properties(framework_conn_wine_tests PROPERTIES TIMEOUT 180)
endif()
