# Face picker: the grid and face.ini natively, the window under Wine and Xvfb.
vorn_test(framework_face_core_tests TIMEOUT 60
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FacePickerLayoutTest.cpp
  LIBS vorn_framework_core)
if(VORN_WIN64)
  vorn_test(framework_face_window_tests GUI TIMEOUT 120
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/FacePickerWineTest.cpp
    LIBS vorn_framework_win)
endif()
