# Records, packets, CRC, codec, AES, byte buffer, daily log and system utilities: vorn_net.
set(VORN_NET_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AesCipher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ByteBuffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CipherStage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Crc32.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DailyLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Fragments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OsVersion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Packet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PacketCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PathUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResolveAddress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SysUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextFields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UniqueId.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZipStage.cpp)
if(VORN_WIN64)
  list(APPEND VORN_NET_CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/MacAddress.cpp ${CMAKE_CURRENT_LIST_DIR}/SocketState.cpp)
endif()

# The message socket, proxy connector and Base64 (NetSocket.cmake) build on this library.
vorn_library(vorn_net SOURCES ${VORN_NET_CORE_SOURCES} LIBS vorn_compat ZLIB::ZLIB)
if(VORN_WIN64)
  target_link_libraries(vorn_net PUBLIC iphlpapi bcrypt advapi32 ws2_32)
endif()
