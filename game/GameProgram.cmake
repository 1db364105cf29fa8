# vorn.exe: the game's application with every library and resource object library of the game
# that exists in this tree.
if(VORN_WIN64)
  set(VORN_PROGRAM_RESOURCES vorn_res_main vorn_res_gameapp vorn_res_skin vorn_res_panes
      vorn_res_game_panes vorn_res_extras vorn_res_table)
  set(VORN_PROGRAM_OBJECTS "")
  foreach(res ${VORN_PROGRAM_RESOURCES})
    if(TARGET ${res})
      list(APPEND VORN_PROGRAM_OBJECTS $<TARGET_OBJECTS:${res}>)
    endif()
  endforeach()
  vorn_executable(vorn GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/VornMain.cpp ${VORN_PROGRAM_OBJECTS}
    LIBS vorn_game_app)
  set_target_properties(vorn PROPERTIES OUTPUT_NAME vorn)
endif()
