# Message socket, proxy connector and Base64. The pure parts (Base64, proxy handshakes,
# packet assembly) build in both trees; the Winsock shells only in win64.
vorn_library(vorn_net_socket
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Base64Coder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProxyHandshake.cpp
  LIBS vorn_compat)
