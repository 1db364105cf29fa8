# Text controls: chat markup rich edit, column list and sort-arrow header.
vorn_library(vorn_controls_text_core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MarkupParser.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ColumnString.cpp
  LIBS vorn_afx_core vorn_net vorn_compat)

if(VORN_WIN64)
  vorn_library(vorn_controls_text
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/RichEditLoader.cpp
            ${CMAKE_CURRENT_LIST_DIR}/BitmapDataObject.cpp
            ${CMAKE_CURRENT_LIST_DIR}/MarkupRichEdit.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ArrowHeaderCtrl.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ColumnListCtrl.cpp
    LIBS vorn_controls_text_core vorn_afx vorn_net ole32 uuid)
endif()
