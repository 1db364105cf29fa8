# Application, main frame, notification dispatcher and countdown boxes.
vorn_test(framework_app_core_tests TIMEOUT 60
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppCoreTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AppCountdownCoreTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AppFrameCoreTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AppNotifyCoreTest.cpp
  LIBS vorn_framework_app_core)
if(VORN_WIN64)
  vorn_test(framework_app_construct_tests GUI TIMEOUT 120
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppConstructWineTest.cpp
    LIBS vorn_framework_app)
  vorn_test(framework_app_countdown_tests GUI TIMEOUT 120
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppCountdownWineTest.cpp
    LIBS vorn_framework_app)
  vorn_test(framework_app_frame_tests GUI TIMEOUT 120
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppFrameWineTest.cpp
    LIBS vorn_framework_app)
  vorn_test(framework_app_notify_tests GUI TIMEOUT 120
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppNotifyWineTest.cpp
    LIBS vorn_framework_app)

  # Start-up against the stand-in game server, which the runner starts natively and stops.
  set(VORN_NATIVE_TOOLS_DIR "${PROJECT_SOURCE_DIR}/build/native" CACHE PATH
      "Native build tree that holds the helper programs of the Wine tests")
  add_executable(framework_app_startup_tests ${CMAKE_CURRENT_LIST_DIR}/AppStartupWineTest.cpp)
  vorn_apply_flags(framework_app_startup_tests)
  target_link_libraries(framework_app_startup_tests PRIVATE vorn_framework_app GTest::gtest GTest::gtest_main)
  add_test(NAME framework_app_startup_server_tests
    COMMAND ${PROJECT_SOURCE_DIR}/tests/e2e/run-server-round.sh
            ${VORN_NATIVE_TOOLS_DIR}/standin/server/vorn_server
            ${PROJECT_SOURCE_DIR}/standin/server/standin-keys.ini
            ${PROJECT_SOURCE_DIR}/tools/wine-run.sh --gui $<TARGET_FILE:framework_app_startup_tests>
            --gtest_color=no --gtest_filter=-AppStartupFromTheLobby.*)
  # It reads the lobby's proxy settings through fenu.ini, which the lobby's tests rewrite.
  set_tests_properties(framework_app_startup_server_tests PROPERTIES TIMEOUT 120 RESOURCE_LOCK vorn_fenu_ini)
  # The whole start-up as the lobby starts it, its fields in the last argument: game, host,
  # room, lobby window 0, number, user 3001, table 0, chair 0, no look-on, not relaunched,
  # room name, server port 1 (the program's path runs into the first field).
  add_test(NAME framework_app_startup_lobby_line_tests
    COMMAND ${PROJECT_SOURCE_DIR}/tools/wine-run.sh --gui $<TARGET_FILE:framework_app_startup_tests>
            --gtest_color=no --gtest_filter=AppStartupFromTheLobby.*
            "9|127.0.0.1|0|0|0|3001|0|0|0|0|room|1")
  set_tests_properties(framework_app_startup_lobby_line_tests PROPERTIES TIMEOUT 60
    RESOURCE_LOCK vorn_fenu_ini)
endif()
