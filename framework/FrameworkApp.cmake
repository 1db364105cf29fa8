# The application, main frame, notification dispatcher and countdown boxes. Their decisions
# (start-up order, connect sequence, texts, paths) build in both trees.
vorn_library(vorn_framework_app_core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameAppCore.cpp
          ${CMAKE_CURRENT_LIST_DIR}/CountdownBoxCore.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GameFrameWndCore.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GameNotifyCore.cpp
  LIBS vorn_afx_core vorn_net vorn_compat)
if(VORN_WIN64)
  vorn_library(vorn_framework_app
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameApp.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameAppStartup.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameAppLobby.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameAppPaths.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameAppServices.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameAppPanes.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameAppSkin.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameAppCountdown.cpp
            ${CMAKE_CURRENT_LIST_DIR}/CountdownBox.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameFrameWnd.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameFrameWndLobby.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameFrameWndHold.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameFrameWndSkin.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameNotifyHandler.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameNotifyPlayerPane.cpp
    LIBS vorn_framework_app_core vorn_framework_win vorn_framework_conn vorn_framework_core
         vorn_framework_skin vorn_framework_panes vorn_afx_doc vorn_afx_socket vorn_afx vorn_net_socket shell32)
endif()
