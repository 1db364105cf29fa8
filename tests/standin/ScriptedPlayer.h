// A scripted player of the stand-in server's tests: enters, readies, calls, plays whole
// rounds and checks every notification against the rules.
#pragma once

#include <gtest/gtest.h>

#include "ServerTestUtil.h"
#include "rules/GameRecords.h"
#include "rules/VornLogic.h"

#include <algorithm>
#include <functional>
#include <set>
#include <unistd.h>

namespace server_test {

const int kUser = 1001;

struct Play {
  int nChair;
  std::vector<int> ids;
};

class CScriptedPlayer {
public:
  explicit CScriptedPlayer(CTestClient& client) : m_client(client) {}

  void Enter() {
    TestMessage reply;
    ASSERT_TRUE(m_client.Request(REQUEST_CHECK_VERSION, {}, &reply));
    ASSERT_EQ((DWORD)REPLY_SUCCESS, reply.dwWord1);
    EXPECT_EQ(1, reply.Word(0));
    EXPECT_EQ(3, reply.Word(4));
    ASSERT_TRUE(m_client.Request(REQUEST_ENTER_GAME, EnterBody(kUser, 0), &reply));
    ASSERT_EQ((DWORD)REPLY_ENTERED_SEATS, reply.dwWord1);
    ASSERT_EQ(4, reply.Word(8));
    ASSERT_EQ(60u + 4 * sizeof(LobbyPlayerRecord), reply.payload.size());
    for (int c = 0; c < 4; ++c) {
      LobbyPlayerRecord rec;
      memcpy(&rec, reply.payload.data() + 60 + c * sizeof(rec), sizeof(rec));
      EXPECT_EQ(c, rec.nChair);
      if (c == 0) {
        EXPECT_EQ(kUser, rec.nUserId);
      } else if (m_bBotsOnly) {
        EXPECT_GE((DWORD)rec.nUserId, FIRST_BOT_USER_ID);
      }
      m_anSilver[c] = rec.nSilver;
    }
  }

  // Our lead: once per round a throw of the three lowest plain cards of one suit (the server
  // judges it), otherwise the first card of the hand.
  std::vector<int> ChooseLead() {
    std::vector<int> hand = Hand();
    if (!m_bTriedThrow) {
      m_bTriedThrow = true;
      for (int s = 0; s < 4; ++s) {
        std::vector<int> suit;
        for (int id : hand)
          if (m_calc.GetCardClass(id, m_nTrump, m_nLevel) == s && s != m_nTrump &&
              std::find_if(suit.begin(), suit.end(), [&](int o) {
                return GetCardRank(o) == GetCardRank(id);
              }) == suit.end())
            suit.push_back(id);
        if (suit.size() >= 3) return std::vector<int>(suit.begin(), suit.begin() + 3);
      }
    }
    return {hand[0]};
  }

  std::vector<int> ChooseFollow() {
    int anHand[PLAY_BUFFER], anLead[PLAY_BUFFER], anOut[PLAY_BUFFER];
    FillMinusOne(anHand, PLAY_BUFFER);
    FillMinusOne(anLead, PLAY_BUFFER);
    FillMinusOne(anOut, PLAY_BUFFER);
    std::vector<int> hand = Hand();
    std::copy(hand.begin(), hand.end(), anHand);
    std::copy(m_lead.begin(), m_lead.end(), anLead);
    int nClass = m_calc.GetCardClass(m_lead[0], m_nTrump, m_nLevel);
    m_calc.SelectFollowCards(anHand, PLAY_BUFFER, anOut, nClass, (int)m_lead.size(), anLead,
                             m_nTrump, m_nLevel);
    std::vector<int> out;
    for (int id : anOut)
      if (id >= 0) out.push_back(id);
    return out;
  }

  std::vector<int> Hand() const { return std::vector<int>(m_setHand.begin(), m_setHand.end()); }

  void PlayOurTurn() {
    std::vector<int> ids = m_lead.empty() || m_nTrickPlays == 4 ? ChooseLead() : ChooseFollow();
    TestMessage reply;
    ASSERT_TRUE(m_client.Request(REQ_PLAY_CARDS, PlayBody(kUser, 0, ids), &reply));
    if (reply.dwWord1 == REPLY_PLAY_CORRECTED) {
      // Only a failed throw is refused here, and it names the cards to play instead.
      ASSERT_GT(ids.size(), 1u);
      int n = reply.Word(16);
      ASSERT_GT(n, 0);
      std::vector<int> forced;
      for (int i = 0; i < n; ++i) forced.push_back(reply.Word(20 + 4 * i));
      TestMessage failed;
      ASSERT_TRUE(m_client.WaitFor(NOTE_THROW_FAILED, failed, 2000));
      EXPECT_EQ(0, failed.Word(4));
      EXPECT_EQ((int)ids.size(), failed.Word(80));
      ++m_nFailedThrows;
      ASSERT_TRUE(m_client.Request(REQ_PLAY_CARDS, PlayBody(kUser, 0, forced), &reply));
    }
    ASSERT_EQ((DWORD)REPLY_SUCCESS, reply.dwWord1);
  }

  void OnPlayed(const TestMessage& m) {
    int nChair = m.Word(4), n = m.Word(80);
    ASSERT_EQ(m_nExpected, nChair);
    ASSERT_TRUE(n >= 1 && n <= 54);
    ASSERT_EQ(84u + 4 * n, m.payload.size());
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) ids.push_back(m.Word(84 + 4 * i));
    BOOL bFirst = m.Word(60);
    ASSERT_EQ(m_nTrickPlays == 0 || m_nTrickPlays == 4, bFirst != 0);
    if (bFirst) {
      m_lead = ids;
      m_nTrickPlays = 0;
    } else {
      ASSERT_EQ(m_lead.size(), ids.size()) << "a follow has the lead's number of cards";
    }
    ++m_nTrickPlays;
    ASSERT_EQ(m_nTrickPlays == 4, m.Word(12) != 0);
    m_anLeft[nChair] -= n;
    ASSERT_EQ(m_anLeft[nChair], m.Word(20));
    for (int id : ids) {
      ASSERT_TRUE(id >= 0 && id < TOTAL_CARDS);
      ASSERT_TRUE(m_setSeen.insert(id).second) << "card played twice " << id;
      if (nChair == 0) {
        ASSERT_EQ(1u, m_setHand.erase(id)) << "our play of a card we lack";
      }
    }
    m_plays.push_back({nChair, ids});
    m_nExpected = m.Word(8);
  }

  // Every follow must have been legal for the hand the chair held then: a chair's hand at a
  // trick is every card it plays from that trick on.
  void CheckFollowsLegal() {
    ASSERT_EQ(0u, m_plays.size() % 4);
    for (size_t t = 0; t < m_plays.size(); t += 4) {
      const Play& lead = m_plays[t];
      int anLead[PLAY_BUFFER];
      FillMinusOne(anLead, PLAY_BUFFER);
      std::copy(lead.ids.begin(), lead.ids.end(), anLead);
      int nClass = m_calc.GetCardClass(lead.ids[0], m_nTrump, m_nLevel);
      for (size_t k = t + 1; k < t + 4; ++k) {
        const Play& follow = m_plays[k];
        std::vector<int> hand;
        for (size_t j = t; j < m_plays.size(); ++j)
          if (m_plays[j].nChair == follow.nChair)
            hand.insert(hand.end(), m_plays[j].ids.begin(), m_plays[j].ids.end());
        int anHand[PLAY_BUFFER], anPlayed[PLAY_BUFFER];
        FillMinusOne(anHand, PLAY_BUFFER);
        FillMinusOne(anPlayed, PLAY_BUFFER);
        std::copy(hand.begin(), hand.end(), anHand);
        std::copy(follow.ids.begin(), follow.ids.end(), anPlayed);
        ASSERT_EQ(1, m_calc.CheckFollowCards(anHand, PLAY_BUFFER, anPlayed,
                                             (int)follow.ids.size(), nClass,
                                             (int)lead.ids.size(), anLead, m_nTrump, m_nLevel))
            << "trick " << t / 4 << " chair " << follow.nChair;
      }
    }
  }

  // The client's captured-points tab: the point cards of the tricks the defenders took.
  void OnTrickTaken(int nTaker) {
    m_nLastTaker = nTaker;
    if (nTaker % 2 == m_nBanker % 2) return;
    for (size_t k = m_plays.size() >= 4 ? m_plays.size() - 4 : 0; k < m_plays.size(); ++k)
      for (int id : m_plays[k].ids) m_nTabPoints += m_calc.GetCardPoints(id);
  }

  void CheckResult(const TestMessage& m) {
    ASSERT_EQ(sizeof(GameResultRecord), m.payload.size());
    GameResultRecord r;
    memcpy(&r, m.payload.data(), sizeof(r));
    ASSERT_EQ(216u, m_setSeen.size()) << "every card of the four packs was played once";
    for (int c = 0; c < 4; ++c) EXPECT_EQ(0, m_anLeft[c]);
    int nPoints = 0;
    for (int id : m_setSeen) nPoints += m_calc.GetCardPoints(id);
    EXPECT_EQ(400, nPoints);
    int nDefenders = 0;
    for (int c = 0; c < 4; ++c)
      if (c % 2 != m_nBanker % 2) nDefenders += m_anTrickPoints[c];
    EXPECT_EQ(nDefenders < 0 ? 0 : nDefenders, r.nDefenderPoints < 0 ? 0 : r.nDefenderPoints);
    // The result board's defenders' points are the tab's captured cards with the last trick
    // multiplied: a defender who takes it gains the multiple of its points (the tab holds them
    // once); when the banker's side takes it the defender after the taker loses the multiple.
    int nLast = r.nLastTrickPoints * r.nLastTrickMultiple;
    BOOL bDefenderTookLast = m_nLastTaker % 2 != m_nBanker % 2;
    EXPECT_EQ(m_nTabPoints + (bDefenderTookLast ? nLast - r.nLastTrickPoints : -nLast),
              r.nDefenderPoints)
        << "tab " << m_nTabPoints << ", last trick " << r.nLastTrickPoints << " x "
        << r.nLastTrickMultiple << " taken by chair " << m_nLastTaker;
    long long nSum = 0;
    for (int c = 0; c < 4; ++c) nSum += (long long)r.anSilverChange[c] + r.anFee[c];
    EXPECT_EQ(0, nSum) << "settlement creates no silver";
    ASSERT_NO_FATAL_FAILURE(CheckFollowsLegal());
    TestMessage scores;
    ASSERT_TRUE(m_client.WaitFor(NOTE_SCORES, scores, 2000));
    ASSERT_EQ(4, scores.Word(0));
    for (int c = 0; c < 4; ++c) {
      m_anSilver[c] += r.anSilverChange[c];
      EXPECT_EQ(m_anSilver[c], scores.Word(20 + 52 * c + 12)) << "silver of chair " << c;
    }
  }

  void Round() {
    m_setSeen.clear();
    m_plays.clear();
    m_lead.clear();
    m_nTrickPlays = 0;
    m_bTriedThrow = false;
    m_nTabPoints = 0;
    m_nLastTaker = -1;
    for (int c = 0; c < 4; ++c) m_anLeft[c] = 54, m_anTrickPoints[c] = 0;
    ASSERT_TRUE(m_client.Send(REQUEST_READY, MakeHeadBody(kUser, 0)));
    TestMessage m;
    ASSERT_TRUE(m_client.WaitFor(NOTE_ROUND_START, m, 5000));
    ASSERT_EQ(sizeof(GameStartRecord), m.payload.size());
    GameStartRecord start;
    memcpy(&start, m.payload.data(), sizeof(start));
    m_setHand.clear();
    for (int id : start.anHand) {
      ASSERT_TRUE(id >= 0 && id < TOTAL_CARDS);
      ASSERT_TRUE(m_setHand.insert(id).second);
    }
    m_nLevel = start.nLevel;
    EXPECT_EQ(20, start.nThrowWait);

    // Show the level cards of our longest level suit, then pass.
    int anCount[4] = {}, anCard[4] = {};
    for (int id : m_setHand)
      if (id < 208 && GetCardRank(id) == m_nLevel) {
        ++anCount[GetCardSuit(id)];
        anCard[GetCardSuit(id)] = id;
      }
    int nBest = (int)(std::max_element(anCount, anCount + 4) - anCount);
    TestMessage reply;
    // The rules judge a call by the time the deal took to show its cards; the test server's
    // rules clock runs 1000 times faster, so 30 ms stand for the whole deal.
    usleep(30 * 1000);
    if (anCount[nBest] > 0) {
      ASSERT_TRUE(m_client.Request(REQ_CALL_TRUMP, CallBody(kUser, 0, anCard[nBest], anCount[nBest]), &reply));
      EXPECT_TRUE(reply.dwWord1 == REPLY_SUCCESS || reply.dwWord1 == REPLY_FAILED);
    }
    ASSERT_TRUE(m_client.Request(REQ_CALL_TRUMP, CallBody(kUser, 0, 0, 0), &reply));
    EXPECT_EQ((DWORD)REPLY_SUCCESS, reply.dwWord1);
    ASSERT_TRUE(m_client.WaitFor(NOTE_CALL_ENDED, m, 5000));
    m_nBanker = m.Word(0);
    m_nTrump = m.Word(12);
    ASSERT_TRUE(m_nBanker >= 0 && m_nBanker < 4);
    m_nExpected = m_nBanker;
    ASSERT_TRUE(m_client.WaitFor(NOTE_PLAY_PHASE, m, 5000));

    for (;;) {
      if (m_nExpected == 0 && !m_setHand.empty() && m_client.Queue().empty()) {
        ASSERT_NO_FATAL_FAILURE(PlayOurTurn());
      } else if (m_nExpected != 0 && m_onOtherTurn && m_client.Queue().empty()) {
        m_onOtherTurn(m_nExpected, m_lead, m_nTrickPlays);
      }
      ASSERT_TRUE(m_client.WaitNotification(m, 5000)) << "the table stalled";
      if (m.dwWord1 == NOTE_PLAYED) {
        ASSERT_NO_FATAL_FAILURE(OnPlayed(m));
      } else if (m.dwWord1 == NOTE_TRICK) {
        ASSERT_EQ(m_nExpected, m.Word(0)) << "the trick's taker leads next";
        for (int c = 0; c < 4; ++c) m_anTrickPoints[c] = m.Word(4 + 4 * c);
        OnTrickTaken(m.Word(0));
      } else if (m.dwWord1 == NOTE_RESULT) {
        ASSERT_NO_FATAL_FAILURE(CheckResult(m));
        break;
      }
    }
    ASSERT_TRUE(m_client.WaitFor(NOTE_CLEAR_READY, m, 2000));
  }

  CTestClient& m_client;
  CRulesCalculator m_calc;
  std::set<int> m_setHand, m_setSeen;
  std::vector<Play> m_plays;
  std::vector<int> m_lead;
  int m_nTrickPlays = 0, m_nExpected = 0, m_nBanker = 0, m_nTrump = 0, m_nLevel = 2;
  int m_anLeft[4] = {}, m_anTrickPoints[4] = {}, m_anSilver[4] = {};
  int m_nFailedThrows = 0;
  int m_nTabPoints = 0, m_nLastTaker = -1;
  bool m_bBotsOnly = true;
  // Called while another chair is to play (chair, lead, plays in the trick so far).
  std::function<void(int, const std::vector<int>&, int)> m_onOtherTurn;
  bool m_bTriedThrow = false;
};

}  // namespace server_test
