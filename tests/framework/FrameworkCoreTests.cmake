vorn_test(framework_core_tests TIMEOUT 60
  SOURCES FrameworkHelpersTest.cpp FrameworkTextTest.cpp SeatTableTest.cpp
  LIBS vorn_framework_core)
