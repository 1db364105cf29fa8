# Framework panes: the pure rules natively and in win64, the windows under Wine and Xvfb.
vorn_test(framework_panes_core_tests TIMEOUT 60
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PaneCoreTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PaneChatLinesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PanePlayerRowsTest.cpp
  LIBS vorn_framework_panes_core)
if(VORN_WIN64)
  add_library(framework_panes_test_res OBJECT ${CMAKE_CURRENT_LIST_DIR}/PaneTestDialogs.rc)
  target_include_directories(framework_panes_test_res PRIVATE ${PROJECT_SOURCE_DIR})
  vorn_test(framework_panes_window_tests GUI TIMEOUT 240
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/PaneWineTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/PanePlayerWineTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/PaneNoticeWineTest.cpp
            $<TARGET_OBJECTS:framework_panes_test_res>
            $<TARGET_OBJECTS:vorn_res_panes>
    LIBS vorn_framework_panes ws2_32)
  target_compile_definitions(framework_panes_window_tests PRIVATE
    VORN_TABLESKIN_DLL="$<TARGET_FILE:tableskin>")
  add_dependencies(framework_panes_window_tests tableskin)
endif()
