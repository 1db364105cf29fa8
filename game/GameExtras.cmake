# The game's skin keys, sound player, operation pane and screenshot saver. Pure cores build in
# both trees; the windows and the audio binding in win64.
vorn_library(vorn_game_extras
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VornSkin.cpp
  LIBS vorn_framework_skin vorn_compat)
