# CAsyncSocket over Winsock (win64 only).
vorn_library(vorn_afx_socket
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AfxSocket.cpp
  LIBS vorn_compat ws2_32)
