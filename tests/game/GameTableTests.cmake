# Table view: the card layout, selection and calls, deal and flights (both trees).
vorn_test(game_table_core_tests TIMEOUT 120
  SOURCES TableLayoutTests.cpp TableSelectionTests.cpp TableDealTests.cpp TableViewStateTests.cpp
          TableSoundChoiceTest.cpp TableNotifyReadersTests.cpp
  LIBS vorn_game_table_core)
if(VORN_WIN64 AND TARGET vorn_game_table)
  # The table view under Wine: a dealt table with the card faces and the skin, clicks and
  # the notifications' payloads; the picture goes to the build's artifacts folder.
  add_library(table_test_res OBJECT TableTestRes.rc)
  vorn_test(game_table_wine_tests GUI TIMEOUT 300
    SOURCES TableWineTest.cpp $<TARGET_OBJECTS:table_test_res> $<TARGET_OBJECTS:vorn_res_table>
    LIBS vorn_game_table)
  target_include_directories(game_table_wine_tests SYSTEM PRIVATE /usr/include/stb)
  target_compile_definitions(game_table_wine_tests PRIVATE
    VORN_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VORN_TEST_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # The skin and card-face libraries and the skin's PNG pictures beside the program, as
  # beside vorn.exe.
  add_dependencies(game_table_wine_tests tableskin cardfaces)
  add_custom_command(TARGET game_table_wine_tests POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:tableskin> $<TARGET_FILE:cardfaces>
            $<TARGET_FILE_DIR:game_table_wine_tests>
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/skins/skin1
            $<TARGET_FILE_DIR:game_table_wine_tests>/skins/skin1)
endif()
