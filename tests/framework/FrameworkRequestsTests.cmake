# Tests of the framework's requests: bodies and reply texts in both trees.
vorn_test(framework_requests_core_tests TIMEOUT 60
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FrameworkRequestBodiesTest.cpp
  LIBS vorn_framework_conn_core)
