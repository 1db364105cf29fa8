# The game's skin keys, sound player, operation pane and screenshot saver. Pure cores build in
# both trees; the windows and the audio binding in win64.
vorn_library(vorn_game_extras
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VornSkin.cpp
          ${CMAKE_CURRENT_LIST_DIR}/OperateViewLayout.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ScreenshotSaver.cpp
  LIBS vorn_framework_skin vorn_afx_core vorn_net vorn_compat)
# stb_image_write, the JPEG writer (its own folder: the mingw tree must not see /usr/include).
target_include_directories(vorn_game_extras SYSTEM PRIVATE /usr/include/stb)
if(NOT VORN_WIN64 AND VORN_SANITIZE)
  # stb's JPEG writer shifts negative coefficients left on purpose.
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/ScreenshotSaver.cpp PROPERTIES
    COMPILE_OPTIONS -fno-sanitize=shift-base)
endif()
if(VORN_WIN64)
  target_sources(vorn_game_extras PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SoundPlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenshotSaverCapture.cpp)
  target_link_libraries(vorn_game_extras PUBLIC user32 gdi32)
  # The operation pane, over the framework's pane base and application.
  vorn_library(vorn_game_operate
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/OperateView.cpp
    LIBS vorn_game_extras vorn_framework_panes vorn_framework_app vorn_framework_skin
         vorn_framework_win vorn_afx_doc vorn_afx msimg32)
  add_library(vorn_res_extras OBJECT ${PROJECT_SOURCE_DIR}/res/dialogs/Extras.rc)
  target_include_directories(vorn_res_extras PRIVATE ${PROJECT_SOURCE_DIR}/res/dialogs)
endif()
