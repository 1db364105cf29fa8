vorn_test(rules_round_tests TIMEOUT 300
  SOURCES DeckDealingTests.cpp GameRecordTests.cpp TrickLevelTests.cpp FollowCheckTests.cpp FollowAgreementTests.cpp
          TrumpCallTests.cpp SelfPlayTests.cpp AnswerDigestTests.cpp KeptAnswersTests.cpp
  LIBS vorn_rules)
