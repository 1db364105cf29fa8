# Skin manager and advert pane: skin.ini reading and URL schemes natively; the skin library,
# the skin menu and the browser control under Wine.
if(NOT VORN_WIN64)
  vorn_test(framework_skin_tests TIMEOUT 60
    SOURCES SkinManagerTest.cpp
    LIBS vorn_framework_skin)
endif()
