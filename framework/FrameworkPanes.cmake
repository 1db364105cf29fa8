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
