# Tests of the game's application: the wire side and the state model in both trees.
vorn_test(game_app_core_tests TIMEOUT 60
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppRequestBodiesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AppGameStateTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AppNotifyStateTest.cpp
  LIBS vorn_game_core)
