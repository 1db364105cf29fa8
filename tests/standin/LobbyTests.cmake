# Tests of the stand-in lobby: its portable core against the client's readers (both trees),
# and under Wine the program itself, which starts a fake client of the test's own.
vorn_test(standin_lobby_core_tests TIMEOUT 60
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LobbyCoreTest.cpp
  LIBS vorn_lobby_core)
if(VORN_WIN64)
  # The fake client the lobby starts in the test, in place of the real one.
  vorn_executable(standin_lobby_fake_client SOURCES ${CMAKE_CURRENT_LIST_DIR}/LobbyFakeClient.cpp
    LIBS vorn_framework_win)
  vorn_test(standin_lobby_tests GUI TIMEOUT 240
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/LobbyWineTest.cpp
    LIBS vorn_lobby_core vorn_framework_core user32)
  add_dependencies(standin_lobby_tests vorn_lobby standin_lobby_fake_client cardfaces)
  target_compile_definitions(standin_lobby_tests PRIVATE
    VORN_LOBBY_EXE="$<TARGET_FILE:vorn_lobby>"
    VORN_FAKE_CLIENT_EXE="$<TARGET_FILE:standin_lobby_fake_client>"
    VORN_CARDFACES_DLL="$<TARGET_FILE:cardfaces>"
    VORN_SHARE_DIR="${PROJECT_SOURCE_DIR}/share"
    VORN_KEY_FILE="${PROJECT_SOURCE_DIR}/standin/server/standin-keys.ini")
  # The lobby writes fenu.ini in the prefix's system folder, which every Wine test shares.
  set_tests_properties(standin_lobby_tests PROPERTIES RESOURCE_LOCK "vorn_display;vorn_fenu_ini")
endif()
