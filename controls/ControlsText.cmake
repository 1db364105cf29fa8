# Text controls: chat markup rich edit, column list and sort-arrow header.
vorn_library(vorn_controls_text_core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MarkupParser.cpp
  LIBS vorn_afx_core vorn_compat)
