# The game's skin keys, sound player, operation pane and screenshot saver. Pure cores build in
# both trees; the windows and the audio binding in win64.
vorn_library(vorn_game_extras
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VornSkin.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SoundPlayerIds.cpp
  LIBS vorn_framework_skin vorn_net vorn_compat)
if(VORN_WIN64)
  target_sources(vorn_game_extras PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SoundPlayer.cpp)
  target_link_libraries(vorn_game_extras PUBLIC user32 gdi32)
endif()
