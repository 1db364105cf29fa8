# Tests of the window layer under Wine and Xvfb: routing, dialogs, threads and a demo window.
if(VORN_WIN64)
  vorn_test(platform_afx_win_tests GUI TIMEOUT 180
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AfxWinTestApp.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AfxRoutingTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AfxDialogTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AfxThreadTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AfxDemoWindowTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AfxAppTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AfxGdiTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AfxSignatureTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AfxWinTest.rc
    LIBS vorn_afx)
  # The demo test reads the screen back: no other test's windows may stand in front of it.
  set_tests_properties(platform_afx_win_tests PROPERTIES RUN_SERIAL TRUE)
endif()

# The same layer as a whole program: WinMain, the application object and its loop.
if(VORN_WIN64)
  vorn_executable(platform_afx_app_main_tests GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/AfxAppMain.cpp LIBS vorn_afx)
  add_test(NAME platform_afx_app_main_tests COMMAND ${PROJECT_SOURCE_DIR}/tools/wine-run.sh --gui
           $<TARGET_FILE:platform_afx_app_main_tests> "a|b|c")
  set_tests_properties(platform_afx_app_main_tests PROPERTIES TIMEOUT 60 RESOURCE_LOCK vorn_display)
endif()
