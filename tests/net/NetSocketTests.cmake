# Tests of the message socket, the proxy connector and Base64.
vorn_test(net_socket_pure_tests TIMEOUT 60
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Base64CoderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProxyHandshakeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PacketAssemblerTest.cpp
  LIBS vorn_net_socket)

if(NOT VORN_WIN64)
  vorn_test(net_peer_tests TIMEOUT 60
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/PeerConnectionTest.cpp
    LIBS vorn_peer)
  # The SOCKS4A proxy of the tests (no packaged server speaks it).
  vorn_executable(net_socks4a_proxy SOURCES ${CMAKE_CURRENT_LIST_DIR}/Socks4aProxy.cpp
    LIBS pthread)
else()
  # Under Wine against the native test peer and real proxies, which the runner starts and
  # stops; the native tree (tools/build.sh builds it first) supplies the peer and the proxy.
  set(VORN_NATIVE_TOOLS_DIR "${PROJECT_SOURCE_DIR}/build/native" CACHE PATH
      "Native build tree that holds the test peer and the SOCKS4A test proxy")
  add_executable(net_socket_wine_tests
    ${CMAKE_CURRENT_LIST_DIR}/PacketSocketWineTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProxyConnectWineTest.cpp)
  vorn_apply_flags(net_socket_wine_tests)
  target_link_libraries(net_socket_wine_tests PRIVATE vorn_net_socket GTest::gtest
    GTest::gtest_main)
  add_test(NAME net_socket_wine_tests
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/run-socket-tests.sh
            ${VORN_NATIVE_TOOLS_DIR}/standin/peer/vorn_test_peer
            ${VORN_NATIVE_TOOLS_DIR}/tests/net/net_socks4a_proxy
            ${PROJECT_SOURCE_DIR}/tools/wine-run.sh --gui $<TARGET_FILE:net_socket_wine_tests>
            --gtest_color=no)
  set_tests_properties(net_socket_wine_tests PROPERTIES TIMEOUT 240)
endif()
