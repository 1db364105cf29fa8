# Tests of the frame-side controls: cores natively and in win64, windows under Wine and Xvfb.
vorn_test(FrameCoreTests TIMEOUT 120
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FrameHostFilterTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/FrameSplitterLayoutTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/FrameMenuLayoutTest.cpp
  LIBS vorn_controls_frame_core)
if(VORN_WIN64)
  vorn_test(FrameWindowTests GUI TIMEOUT 240
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/FrameHtmlViewTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/FrameSplitterTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/FrameMenuTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/FrameMenuTest.rc
    LIBS vorn_controls_frame)
endif()
