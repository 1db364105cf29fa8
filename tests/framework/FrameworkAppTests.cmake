# Application, main frame, notification dispatcher and countdown boxes.
vorn_test(app_core_tests TIMEOUT 60
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppCoreTest.cpp
  LIBS vorn_framework_app_core)
