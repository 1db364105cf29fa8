# Cards, table logic base, rules classes and calculator, trump order, classification, throws.
vorn_test(rules_core_tests TIMEOUT 120
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CardModelTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TableLogicTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrumpOrderTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClassificationTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ThrowCheckTests.cpp
  LIBS vorn_rules)
