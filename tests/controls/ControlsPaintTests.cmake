# Painted controls: the arithmetic natively with the sanitizers, the windows under Wine and Xvfb.
vorn_test(controls_paint_core_tests TIMEOUT 120
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PaintGradientTest.cpp ${CMAKE_CURRENT_LIST_DIR}/PaintWaitBarTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PaintNoticePopupSlideTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PaintIconButtonLookTest.cpp
  LIBS vorn_controls_paint_core)
if(VORN_WIN64)
  vorn_test(controls_paint_window_tests GUI TIMEOUT 180
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/PaintTestApp.cpp
            ${CMAKE_CURRENT_LIST_DIR}/PaintNoticePopupWndTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/PaintLinkLabelWndTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/PaintIconButtonWndTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/PaintWaitBarWndTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/PaintGradientDrawTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/PaintTest.rc
    LIBS vorn_controls_paint)
endif()
