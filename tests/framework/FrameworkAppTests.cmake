# Application, main frame, notification dispatcher and countdown boxes.
vorn_test(app_core_tests TIMEOUT 60
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppCoreTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AppCountdownCoreTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AppFrameCoreTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AppNotifyCoreTest.cpp
  LIBS vorn_framework_app_core)
if(VORN_WIN64)
  vorn_test(app_construct_tests GUI TIMEOUT 120
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppConstructWineTest.cpp
    LIBS vorn_framework_app)
endif()
if(VORN_WIN64)
  vorn_test(app_countdown_tests GUI TIMEOUT 120
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppCountdownWineTest.cpp
    LIBS vorn_framework_app)
endif()
