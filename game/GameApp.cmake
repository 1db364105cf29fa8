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
  # The game's connection with its requests (tested alone under Wine).
  vorn_library(vorn_game_request
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameRequest.cpp
    LIBS vorn_game_core vorn_framework_conn vorn_framework_core vorn_afx)
  # The application, its frame and dialogs over the framework's application, frame, panes and
  # skin; the panes of the game's other libraries join through game/GameProgram.cmake.
  vorn_library(vorn_game_app
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/VornApp.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameSetDlg.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameNotify.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameInfoPanel.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GamePaneCalls.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GamePanePlayer.cpp
            ${CMAKE_CURRENT_LIST_DIR}/MainFrame.cpp
            ${CMAKE_CURRENT_LIST_DIR}/MainFramePanes.cpp
            ${CMAKE_CURRENT_LIST_DIR}/TableSplitterWnd.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ResultDlg.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ExitRequestDlg.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ExitAnswerDlg.cpp
    LIBS vorn_game_request vorn_game_core vorn_game_extras vorn_framework_app vorn_framework_panes
         vorn_framework_advert vorn_framework_skin vorn_framework_win vorn_controls_frame
         vorn_controls_paint vorn_afx_doc vorn_afx gdi32 user32 msimg32)
endif()

if(VORN_WIN64)
  # Dialogs 141, 145, 267, 274 and 287.
  add_library(vorn_res_gameapp OBJECT ${PROJECT_SOURCE_DIR}/res/dialogs/GameApp.rc)
  target_include_directories(vorn_res_gameapp PRIVATE ${PROJECT_SOURCE_DIR}/res/dialogs)
endif()
