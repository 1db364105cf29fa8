# Records, packets, CRC, codec, AES, byte buffer, daily log and system utilities: vorn_net.
set(VORN_NET_CORE_SOURCES
  AesCipher.cpp
  ByteBuffer.cpp
  CipherStage.cpp
  Crc32.cpp
  DailyLog.cpp
  Fragments.cpp
  MessageRecord.cpp
  OsVersion.cpp
  Packet.cpp
  PacketCodec.cpp
  PathUtil.cpp
  ResolveAddress.cpp
  SysUtil.cpp
  UniqueId.cpp
  ZipStage.cpp)
if(VORN_WIN64)
  list(APPEND VORN_NET_CORE_SOURCES MacAddress.cpp SocketState.cpp)
endif()

# The socket side (NetSocket.cmake) adds its sources to this library with target_sources.
vorn_library(vorn_net SOURCES ${VORN_NET_CORE_SOURCES} LIBS vorn_compat ZLIB::ZLIB)
if(VORN_WIN64)
  target_link_libraries(vorn_net PUBLIC iphlpapi bcrypt advapi32 ws2_32)
endif()
