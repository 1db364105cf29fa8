# Framework panes: the pure rules natively and in win64, the windows under Wine and Xvfb.
vorn_test(framework_panes_core_tests TIMEOUT 60
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PaneCoreTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PaneChatLinesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PanePlayerRowsTest.cpp
  LIBS vorn_framework_panes_core)
