# Text controls: the pure cores in both trees, the window shells under Wine.
vorn_test(controls_text_core_tests TIMEOUT 60
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextMarkupParserTests.cpp
          ${CMAKE_CURRENT_LIST_DIR}/TextColumnStringTests.cpp
  LIBS vorn_controls_text_core)

if(VORN_WIN64)
  vorn_test(controls_text_window_tests GUI TIMEOUT 180
    SOURCES ${PROJECT_SOURCE_DIR}/tests/platform/AfxWinTestApp.cpp
            ${CMAKE_CURRENT_LIST_DIR}/TextMarkupRichEditTests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/TextColumnListTests.cpp
    LIBS vorn_controls_text)
endif()
