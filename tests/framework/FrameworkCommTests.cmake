# The comm thread and its wait window, under Wine and Xvfb.
if(VORN_WIN64)
  vorn_test(framework_comm_tests GUI TIMEOUT 120
    SOURCES CommThreadWineTest.cpp
    LIBS vorn_framework_win)
endif()
