# Skin manager and advert pane: skin.ini reading and URL schemes natively; the skin library,
# the skin menu and the browser control under Wine.
if(NOT VORN_WIN64)
  vorn_test(framework_skin_tests TIMEOUT 60
    SOURCES SkinManagerTest.cpp SkinNavUrlTest.cpp SkinHtmlLinksTest.cpp
    LIBS vorn_framework_skin vorn_framework_advert)
endif()
if(VORN_WIN64)
  vorn_test(framework_skin_wine_tests GUI TIMEOUT 120
    SOURCES SkinWineTest.cpp $<TARGET_OBJECTS:vorn_res_skin>
    LIBS vorn_framework_skin)
  target_compile_definitions(framework_skin_wine_tests PRIVATE
    VORN_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # The skin library is found next to the program, as beside vorn.exe.
  add_dependencies(framework_skin_wine_tests tableskin)
  add_custom_command(TARGET framework_skin_wine_tests POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:tableskin>
            $<TARGET_FILE_DIR:framework_skin_wine_tests>)
endif()
if(VORN_WIN64 AND TARGET vorn_framework_panes)
  vorn_test(framework_advert_wine_tests GUI TIMEOUT 120
    SOURCES SkinAdvertWineTest.cpp $<TARGET_OBJECTS:vorn_res_skin>
    LIBS vorn_framework_advert)
endif()
