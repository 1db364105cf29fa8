# The game's skin keys, sound choice and screenshot pixels natively; the sound player, the
# operation pane and the screenshot saver under Wine.
if(NOT VORN_WIN64)
  vorn_test(game_extras_tests TIMEOUT 60
    SOURCES ExtrasScreenshotTest.cpp ExtrasOperateLayoutTest.cpp
    LIBS vorn_game_extras)
  target_include_directories(game_extras_tests SYSTEM PRIVATE /usr/include/stb)
endif()
if(VORN_WIN64)
  add_library(game_extras_test_sounds OBJECT ExtrasSounds.rc)
  target_include_directories(game_extras_test_sounds PRIVATE ${PROJECT_SOURCE_DIR})
  vorn_test(game_extras_sound_tests TIMEOUT 120
    SOURCES ExtrasSoundWineTest.cpp $<TARGET_OBJECTS:game_extras_test_sounds>
    LIBS vorn_game_extras)
  # bass.dll and tableskin.dll beside the program, as beside vorn.exe.
  add_dependencies(game_extras_sound_tests bass tableskin)
  add_custom_command(TARGET game_extras_sound_tests POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:bass> $<TARGET_FILE:tableskin>
            $<TARGET_FILE_DIR:game_extras_sound_tests>)
endif()
if(VORN_WIN64 AND TARGET vorn_framework_panes)
  vorn_test(game_extras_operate_tests GUI TIMEOUT 120
    SOURCES ExtrasOperateWineTest.cpp $<TARGET_OBJECTS:vorn_res_extras>
    LIBS vorn_game_operate)
  target_include_directories(game_extras_operate_tests SYSTEM PRIVATE /usr/include/stb)
  target_compile_definitions(game_extras_operate_tests PRIVATE
    VORN_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_dependencies(game_extras_operate_tests tableskin)
  add_custom_command(TARGET game_extras_operate_tests POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:tableskin>
            $<TARGET_FILE_DIR:game_extras_operate_tests>)
endif()
