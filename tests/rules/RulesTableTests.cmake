# Round start, table records, settlement, and whole series of self-played rounds.
vorn_test(rules_table_tests TIMEOUT 300
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SettlementTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RoundStartTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TableRecordTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeriesSelfPlayTests.cpp
  LIBS vorn_rules)
