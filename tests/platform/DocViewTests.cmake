# Tests of the frame, document/view, splitter, file, internet and browser classes (win64 only).
if(VORN_WIN64)
  vorn_test(platform_docview_file_tests TIMEOUT 120 SOURCES DocViewFileTest.cpp LIBS vorn_afx_doc)
  vorn_test(platform_docview_frame_tests GUI TIMEOUT 180
    SOURCES DocViewFrameTest.cpp DocViewTest.rc
    LIBS vorn_afx_doc)
  target_include_directories(platform_docview_frame_tests SYSTEM PRIVATE /usr/include/stb)   # PNG writer

  # The internet test runs with a loopback HTTP server that its runner script starts and stops.
  add_executable(platform_docview_inet_tests DocViewInetTest.cpp)
  vorn_apply_flags(platform_docview_inet_tests)
  target_link_libraries(platform_docview_inet_tests PRIVATE vorn_afx_doc GTest::gtest GTest::gtest_main)
  add_test(NAME platform_docview_inet_tests
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/DocViewHttpServer.sh
                   ${PROJECT_SOURCE_DIR}/tools/wine-run.sh $<TARGET_FILE:platform_docview_inet_tests>
                   --gtest_color=no)
  set_tests_properties(platform_docview_inet_tests PROPERTIES TIMEOUT 120)
endif()
