# Framework panes: the pure rules of the pane base, the table pane, the chat pane, the player
# list, the notice download and the look-on toast build in both trees; the windows in win64.
vorn_library(vorn_framework_panes_core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameFormViewCore.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GameTableViewCore.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GameChatViewLines.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GamePlayerViewRows.cpp
          ${CMAKE_CURRENT_LIST_DIR}/NoticeDownloadCore.cpp
          ${CMAKE_CURRENT_LIST_DIR}/LookOnRequestWndPlace.cpp
  LIBS vorn_framework_core vorn_afx_core vorn_net vorn_compat)
if(VORN_WIN64)
  vorn_library(vorn_framework_panes
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameFormView.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameDoc.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameView.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameTableView.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameChatView.cpp
            ${CMAKE_CURRENT_LIST_DIR}/NoticeDownload.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GamePlayerView.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GamePlayerViewMenu.cpp
            ${CMAKE_CURRENT_LIST_DIR}/LookOnRequestWnd.cpp
    LIBS vorn_framework_panes_core vorn_framework_app vorn_framework_skin vorn_framework_win
         vorn_framework_conn vorn_controls_text vorn_controls_paint vorn_controls_frame
         vorn_afx_doc vorn_afx)
endif()
if(VORN_WIN64)
  # The player list's menu 130 and the look-on toast's dialog 148 (windres takes none of the
  # C++ flags).
  add_library(vorn_res_panes OBJECT ${PROJECT_SOURCE_DIR}/res/dialogs/Panes.rc)
  target_include_directories(vorn_res_panes PRIVATE ${PROJECT_SOURCE_DIR}/res/dialogs)
endif()
