# Tests of the window layer under Wine and Xvfb: routing, dialogs, threads and a demo window.
if(VORN_WIN64)
  vorn_test(afx_win_tests GUI TIMEOUT 180
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AfxWinTestApp.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AfxRoutingTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AfxDialogTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AfxThreadTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AfxDemoWindowTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AfxAppTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AfxWinTest.rc
    LIBS vorn_afx)
endif()
