# vorn.exe: the game's application with every library and resource object library of the game.
if(VORN_WIN64)
  # The application's frame puts together the panes of the game's other libraries, which are
  # declared after it.
  target_link_libraries(vorn_game_app PUBLIC vorn_game_table vorn_game_panes vorn_game_operate)
  # The program's own resources (res/, declared after this folder) and every area's dialogs.
  set(VORN_PROGRAM_RESOURCES vorn_res_gameapp vorn_res_skin vorn_res_panes vorn_res_game_panes
      vorn_res_extras vorn_res_table)
  set(VORN_PROGRAM_OBJECTS $<TARGET_OBJECTS:vorn_res_main>)
  foreach(res ${VORN_PROGRAM_RESOURCES})
    list(APPEND VORN_PROGRAM_OBJECTS $<TARGET_OBJECTS:${res}>)
  endforeach()
  vorn_executable(vorn GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/VornMain.cpp ${VORN_PROGRAM_OBJECTS}
    LIBS vorn_game_app)
  set_target_properties(vorn PROPERTIES OUTPUT_NAME vorn)
  # The default skin lies in the program's folder (skins\skin1\skin.ini), and so do the skin
  # and audio libraries the program loads by name.
  add_custom_command(TARGET vorn POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/skins
            $<TARGET_FILE_DIR:vorn>/skins)
  foreach(dll tableskin bass)
    add_dependencies(vorn ${dll})
    add_custom_command(TARGET vorn POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${dll}> $<TARGET_FILE_DIR:vorn>)
  endforeach()
endif()
