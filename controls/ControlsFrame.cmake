# Frame-side controls: browser view with its host filter, bar splitter, bitmap menu.
# Pure cores (both trees): the host filter, the splitter's geometry, the menu's geometry.
vorn_library(vorn_controls_frame_core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HostFilter.cpp
          ${CMAKE_CURRENT_LIST_DIR}/BarSplitterLayout.cpp
          ${CMAKE_CURRENT_LIST_DIR}/BitmapMenuLayout.cpp
  LIBS vorn_afx_core vorn_net vorn_compat)
if(VORN_WIN64)
  vorn_library(vorn_controls_frame
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/FixHtmlView.cpp
            ${CMAKE_CURRENT_LIST_DIR}/HtmlCtrl.cpp
            ${CMAKE_CURRENT_LIST_DIR}/BarSplitterWnd.cpp
            ${CMAKE_CURRENT_LIST_DIR}/BitmapMenu.cpp
            ${CMAKE_CURRENT_LIST_DIR}/BitmapMenuDraw.cpp
            ${CMAKE_CURRENT_LIST_DIR}/OffscreenDC.cpp
    LIBS vorn_controls_frame_core vorn_afx_doc vorn_afx)
endif()
