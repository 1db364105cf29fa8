# Server connection: the portable time-outs, reply texts, proxy settings and key reading build
# in both trees (vorn_framework_conn_core); the connection itself only in win64.
vorn_library(vorn_framework_conn_core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ConnectionTimeouts.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ReplyTexts.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ProxySettings.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ConnectionKey.cpp
          ${CMAKE_CURRENT_LIST_DIR}/FrameworkRequestBodies.cpp
  LIBS vorn_net vorn_afx_core vorn_compat)
if(VORN_WIN64)
  vorn_library(vorn_framework_conn
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameConnection.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GameConnectionRequests.cpp
    LIBS vorn_framework_conn_core vorn_framework_core vorn_net_socket vorn_afx)
endif()
