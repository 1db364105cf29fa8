# Tests of the frame-side controls: cores natively and in win64, windows under Wine and Xvfb.
vorn_test(controls_frame_core_tests TIMEOUT 120
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FrameHostFilterTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/FrameSplitterLayoutTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/FrameMenuLayoutTest.cpp
  LIBS vorn_controls_frame_core)
if(VORN_WIN64)
  vorn_test(controls_frame_window_tests GUI TIMEOUT 240
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/FrameHtmlViewTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/FrameSplitterTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/FrameMenuTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/FrameMenuTest.rc
    LIBS vorn_controls_frame)
endif()
