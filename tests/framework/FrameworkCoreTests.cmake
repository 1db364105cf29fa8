vorn_test(framework_core_tests TIMEOUT 60
  SOURCES FrameworkHelpersTest.cpp
  LIBS vorn_framework_core)
