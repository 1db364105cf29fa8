# End to end as a person plays: server + stand-in lobby + the real client under Xvfb, driven
# only by mouse clicks and keys on the display (xdotool). The driver sees the windows through
# the probe program and the screen through screenshots, which it checks at each stage and
# keeps under artifacts/ as player-path-<stage>.png.
if(VORN_WIN64)
  add_executable(e2e_window_probe ${CMAKE_CURRENT_LIST_DIR}/WindowProbe.cpp)
  vorn_apply_flags(e2e_window_probe)
  add_dependencies(e2e_window_probe vorn vorn_lobby cardfaces)
  add_test(NAME e2e_player_path_tests
    COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/PlayerPath.py
            --server ${VORN_NATIVE_TOOLS_DIR}/standin/server/vorn_server
            --keys ${PROJECT_SOURCE_DIR}/standin/server/standin-keys.ini
            --lobby $<TARGET_FILE:vorn_lobby>
            --client $<TARGET_FILE:vorn>
            --cardfaces $<TARGET_FILE:cardfaces>
            --share ${PROJECT_SOURCE_DIR}/share
            --probe $<TARGET_FILE:e2e_window_probe>
            --wine-run ${PROJECT_SOURCE_DIR}/tools/wine-run.sh
            --xvfb ${PROJECT_SOURCE_DIR}/tools/xvfb.sh
            --artifacts ${PROJECT_BINARY_DIR}/artifacts)
  set_tests_properties(e2e_player_path_tests PROPERTIES TIMEOUT 420
    RESOURCE_LOCK "vorn_display;vorn_fenu_ini")
endif()
