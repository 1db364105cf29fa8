# Tests of the game's application: the wire side and the state model in both trees.
vorn_test(game_app_core_tests TIMEOUT 60
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppRequestBodiesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AppGameStateTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AppNotifyStateTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AppLayoutTest.cpp
  LIBS vorn_game_core)

if(VORN_WIN64)
  # Under Wine over a scripted socket and against the stand-in game server, which the runner
  # starts natively from the native tree and stops.
  set(VORN_NATIVE_TOOLS_DIR "${PROJECT_SOURCE_DIR}/build/native" CACHE PATH
      "Native build tree that holds the helper programs of the Wine tests")
  add_executable(game_app_request_wine_tests ${CMAKE_CURRENT_LIST_DIR}/AppRequestWineTest.cpp)
  vorn_apply_flags(game_app_request_wine_tests)
  target_link_libraries(game_app_request_wine_tests PRIVATE vorn_game_request GTest::gtest
    GTest::gtest_main)
  add_test(NAME game_app_request_wine_tests
    COMMAND ${PROJECT_SOURCE_DIR}/tests/e2e/run-server-round.sh
            ${VORN_NATIVE_TOOLS_DIR}/standin/server/vorn_server
            ${PROJECT_SOURCE_DIR}/standin/server/standin-keys.ini
            ${PROJECT_SOURCE_DIR}/tools/wine-run.sh --gui $<TARGET_FILE:game_app_request_wine_tests>
            --gtest_color=no)
  set_tests_properties(game_app_request_wine_tests PROPERTIES TIMEOUT 200)
endif()

if(VORN_WIN64)
  # The application's dialogs, result board, splitter and notification handler under Wine,
  # with their resources.
  vorn_test(game_app_dialogs_wine_tests GUI TIMEOUT 120
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppDialogsWineTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AppNotifyWineTest.cpp
            $<TARGET_OBJECTS:vorn_res_gameapp>
            $<TARGET_OBJECTS:vorn_res_main>
    LIBS vorn_game_app)
  target_include_directories(game_app_dialogs_wine_tests SYSTEM PRIVATE /usr/include/stb)
  target_compile_definitions(game_app_dialogs_wine_tests PRIVATE
    VORN_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VORN_TEST_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # The skin library beside the program, as beside vorn.exe: the result board's button is
  # drawn with the skin's picture.
  add_dependencies(game_app_dialogs_wine_tests tableskin)
  add_custom_command(TARGET game_app_dialogs_wine_tests POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:tableskin>
            $<TARGET_FILE_DIR:game_app_dialogs_wine_tests>)
endif()

if(VORN_WIN64)
  # The real main frame with every pane, with the program's resources, on the test display.
  vorn_test(game_app_frame_wine_tests GUI TIMEOUT 120
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppMainFrameWineTest.cpp
            $<TARGET_OBJECTS:vorn_res_main> $<TARGET_OBJECTS:vorn_res_gameapp>
            $<TARGET_OBJECTS:vorn_res_skin> $<TARGET_OBJECTS:vorn_res_panes>
            $<TARGET_OBJECTS:vorn_res_game_panes> $<TARGET_OBJECTS:vorn_res_extras>
            $<TARGET_OBJECTS:vorn_res_table>
    LIBS vorn_game_app)
endif()
