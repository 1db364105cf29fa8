vorn_test(framework_core_tests TIMEOUT 60
  SOURCES FrameworkHelpersTest.cpp FrameworkTextTest.cpp SeatTableTest.cpp LobbyCommandLineTest.cpp LobbyBlocksTest.cpp LobbyDataSinkTest.cpp
  LIBS vorn_framework_core)
if(VORN_WIN64)
  vorn_test(framework_win_tests GUI TIMEOUT 120
    SOURCES LobbyLinkWineTest.cpp FrameworkDrawingWineTest.cpp PortraitImagesWineTest.cpp
    LIBS vorn_framework_win)
endif()
