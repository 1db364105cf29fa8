vorn_test(framework_core_tests TIMEOUT 60
  SOURCES FrameworkHelpersTest.cpp FrameworkTextTest.cpp SeatTableTest.cpp LobbyCommandLineTest.cpp LobbyBlocksTest.cpp
  LIBS vorn_framework_core)
