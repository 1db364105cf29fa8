# Message socket, proxy connector and Base64. The pure parts (Base64, proxy handshakes,
# packet assembly) build in both trees; the Winsock shells only in win64.
set(VORN_NET_SOCKET_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Base64Coder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProxyHandshake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PacketAssembler.cpp)
set(VORN_NET_SOCKET_LIBS vorn_net vorn_afx_core vorn_compat)
if(VORN_WIN64)
  list(APPEND VORN_NET_SOCKET_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PacketSocket.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PacketSocketData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProxySocket.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProxyConnectSocket.cpp)
  list(APPEND VORN_NET_SOCKET_LIBS vorn_afx_socket ws2_32)
endif()
vorn_library(vorn_net_socket SOURCES ${VORN_NET_SOCKET_SOURCES} LIBS ${VORN_NET_SOCKET_LIBS})
