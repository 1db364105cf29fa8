# Painted controls: gradient, notice popup, link label, icon button and wait bar.
# The colour and geometry arithmetic builds in both trees; the window classes only in win64.
vorn_library(vorn_controls_paint_core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MultiGradient.cpp
          ${CMAKE_CURRENT_LIST_DIR}/WaitBarBands.cpp
          ${CMAKE_CURRENT_LIST_DIR}/NoticePopupSlide.cpp
          ${CMAKE_CURRENT_LIST_DIR}/IconButtonLook.cpp
  LIBS vorn_afx_core vorn_compat)
if(VORN_WIN64)
  # The gradient's painting belongs to its class, so the core carries it on Windows.
  target_sources(vorn_controls_paint_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/MultiGradientDraw.cpp)
  target_link_libraries(vorn_controls_paint_core PUBLIC vorn_afx)
  vorn_library(vorn_controls_paint
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/WaitBar.cpp
            ${CMAKE_CURRENT_LIST_DIR}/NoticePopup.cpp
            ${CMAKE_CURRENT_LIST_DIR}/LinkLabel.cpp
            ${CMAKE_CURRENT_LIST_DIR}/IconButton.cpp
    LIBS vorn_controls_paint_core vorn_afx)
endif()
