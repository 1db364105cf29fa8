# End to end through the stand-in lobby: server + lobby + the real client under Xvfb, once
# the client program exists; the screenshot is kept under artifacts/.
if(VORN_WIN64)
  add_executable(e2e_lobby_game_tests ${CMAKE_CURRENT_LIST_DIR}/LobbyGameWineTest.cpp)
  vorn_apply_flags(e2e_lobby_game_tests)
  target_link_libraries(e2e_lobby_game_tests PRIVATE vorn_compat GTest::gtest GTest::gtest_main)
  add_dependencies(e2e_lobby_game_tests vorn vorn_lobby cardfaces)
  target_compile_definitions(e2e_lobby_game_tests PRIVATE
    VORN_LOBBY_EXE="$<TARGET_FILE:vorn_lobby>"
    VORN_CLIENT_EXE="$<TARGET_FILE:vorn>"
    VORN_CARDFACES_DLL="$<TARGET_FILE:cardfaces>"
    VORN_SHARE_DIR="${PROJECT_SOURCE_DIR}/share")
  add_test(NAME e2e_lobby_game_tests
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/LobbyGame.sh
            ${VORN_NATIVE_TOOLS_DIR}/standin/server/vorn_server
            ${PROJECT_SOURCE_DIR}/standin/server/standin-keys.ini
            ${PROJECT_BINARY_DIR}/artifacts
            ${PROJECT_SOURCE_DIR}/tools/wine-run.sh $<TARGET_FILE:e2e_lobby_game_tests>
            --gtest_color=no --gtest_filter=-LobbyRoundE2E.*)
  # The lobby writes fenu.ini in the prefix's system folder, which every Wine test shares.
  set_tests_properties(e2e_lobby_game_tests PROPERTIES TIMEOUT 300
    RESOURCE_LOCK "vorn_display;vorn_fenu_ini")
  # A whole round played by the client on a short clock; the calling ends before the client's
  # deal animation does. The result board is kept as artifacts/e2e-round-result.png.
  add_test(NAME e2e_lobby_round_tests
    COMMAND ${CMAKE_COMMAND} -E env VORN_E2E_CLOCK=5 VORN_E2E_DEAL_MS=15000
            VORN_E2E_SHOT_PREFIX=e2e-round
            ${CMAKE_CURRENT_LIST_DIR}/LobbyGame.sh
            ${VORN_NATIVE_TOOLS_DIR}/standin/server/vorn_server
            ${PROJECT_SOURCE_DIR}/standin/server/standin-keys.ini
            ${PROJECT_BINARY_DIR}/artifacts
            ${PROJECT_SOURCE_DIR}/tools/wine-run.sh $<TARGET_FILE:e2e_lobby_game_tests>
            --gtest_color=no --gtest_filter=LobbyRoundE2E.*)
  set_tests_properties(e2e_lobby_round_tests PROPERTIES TIMEOUT 300
    RESOURCE_LOCK "vorn_display;vorn_fenu_ini")
endif()
