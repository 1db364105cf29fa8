# Tests of the message socket, the proxy connector and Base64.
vorn_test(net_socket_pure_tests TIMEOUT 60
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Base64CoderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProxyHandshakeTest.cpp
  LIBS vorn_net_socket)
