# Tests of the network core: records, packets, CRC, codec, AES, byte buffer, log, utilities.
set(NET_CORE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/NetByteBufferTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetCodecTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetFragmentTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetLogTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetPacketTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetRecordTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetSysUtilTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetTextFieldsTests.cpp)
if(VORN_WIN64)
  list(APPEND NET_CORE_TEST_SOURCES ${CMAKE_CURRENT_LIST_DIR}/NetWinUtilTests.cpp)
endif()
vorn_test(net_core_tests TIMEOUT 240 SOURCES ${NET_CORE_TEST_SOURCES} LIBS vorn_net)
target_include_directories(net_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
