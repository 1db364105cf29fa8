vorn_test(framework_core_tests TIMEOUT 60
  SOURCES FrameworkTextTest.cpp SeatTableTest.cpp LobbyCommandLineTest.cpp LobbyBlocksTest.cpp LobbyDataSinkTest.cpp
  LIBS vorn_framework_core)
if(VORN_WIN64)
  vorn_test(framework_core_window_tests GUI TIMEOUT 120
    SOURCES LobbyLinkWineTest.cpp FrameworkDrawingWineTest.cpp PortraitImagesWineTest.cpp
    LIBS vorn_framework_win)
  # The machine id lives in the prefix's one fenu.ini, which the lobby tests rewrite.
  set_tests_properties(framework_core_window_tests PROPERTIES RESOURCE_LOCK "vorn_display;vorn_fenu_ini")
endif()
