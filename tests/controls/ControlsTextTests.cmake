# Text controls: the pure cores in both trees, the window shells under Wine.
vorn_test(vorn_controls_text_core_tests TIMEOUT 60
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextMarkupParserTests.cpp
  LIBS vorn_controls_text_core)
