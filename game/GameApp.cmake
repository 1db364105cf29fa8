# The game's application: requests, notifications, game state, frame, result board, exit
# dialogs and settings. The wire side and the state model build in both trees
# (vorn_game_core); the Windows classes over the framework in win64 (vorn_game_app).
vorn_library(vorn_game_core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameRequestBodies.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SeatHelper.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GameInfo.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GameNotifyState.cpp
          ${CMAKE_CURRENT_LIST_DIR}/VornAppSettings.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ResultDlgLines.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ExitRequestLayout.cpp
  LIBS vorn_rules vorn_framework_conn_core vorn_afx_core vorn_net vorn_compat)
if(VORN_WIN64)
  # The seat helper's members read the own chair and the table pane from the application.
  target_sources(vorn_game_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SeatHelperWin.cpp
                                        ${CMAKE_CURRENT_LIST_DIR}/GameHost.cpp)
  target_link_libraries(vorn_game_core PUBLIC vorn_afx)
endif()

if(VORN_WIN64)
  vorn_library(vorn_game_app
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameRequest.cpp
    LIBS vorn_game_core vorn_framework_conn vorn_framework_core vorn_afx)
endif()

if(VORN_WIN64)
  # Dialogs 141, 145, 267, 274 and 287.
  add_library(vorn_res_gameapp OBJECT ${PROJECT_SOURCE_DIR}/res/dialogs/GameApp.rc)
  target_include_directories(vorn_res_gameapp PRIVATE ${PROJECT_SOURCE_DIR}/res/dialogs)
endif()
