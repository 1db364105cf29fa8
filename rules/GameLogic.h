// CGameLogic: the root of the rules class chain: people, chairs, teams, turns, status, clocks.
#pragma once

#include <unordered_map>

#include "compat/Win32Compat.h"
#include "net/SyncSection.h"
#include "rules/Cards.h"
#include "rules/RulesEnv.h"
#include "rules/Settlement.h"
#include "rules/TableUser.h"

// Status bits of the table logic; the game classes add their own.
enum {
  // IsRoundIdle and IsInProgress test this one bit, so a round counts as idle even while other
  // status bits are set. Code that adds a status bit must not reuse 0x1 or 0x1000.
  STATUS_PLAYING = 0x1,
  STATUS_FLAG_1000 = 0x1000
};

// Chair state bits.
enum {
  // Separate bits of one DWORD per chair. SetChairReady ORs its bit in, so the host and called
  // bits of the chair survive it.
  CHAIR_STATE_HOST = 0x1,
  CHAIR_STATE_READY = 0x2,
  CHAIR_STATE_CALLED = 0x4
};

// End kinds of a round.
enum {
  // SetDrawEnd and SetLeaveEnd assign one of these to m_nEndKind rather than OR it in, so a later
  // end kind replaces an earlier one. A result record carries an end kind in its first int;
  // GetResultEndKind gives 0, which is none of these, when there is no readable record.
  END_PLAYED_OUT = 0x1,
  END_DRAW = 0x2,
  END_LEAVE = 0x4,
  END_LEAVE_SECOND = 0x8
};

const int ROUND_SETTINGS = 14;
// Size of the buffer, so text held as a C string has room for 31 characters and the terminating
// zero.
const int ROUND_ID_LENGTH = 32;

// Holds the state of one table and gives each rule as a virtual method with a plain default. Base
// methods call each other through these virtuals (GetTeamCount uses GetTeamSize, the ring walks
// use GetNextChair), so overriding one rule also changes the methods built on it. State is in
// public fields, which helpers outside the class read directly; a change of meaning in a field
// therefore reaches further than this class.
class CGameLogic {
 public:
  // The mapped values are raw pointers: erasing an entry or clearing a map destroys no TableUser.
  // The same type serves for the owning map and for the look-on maps, so deletion belongs to
  // m_mapUsers alone.
  typedef std::unordered_map<DWORD, TableUser*> CUserMap;

  CGameLogic(int nTableId, int nTableNo, int nLevelUnit, int nChairs, DWORD dwOption,
             int nTableSetting, int nChairQuotaLimit);
  // Virtual, so that deleting a game object through a CGameLogic pointer also runs the destructors
  // of the derived classes.
  virtual ~CGameLogic();

  // Clock and random source; the system ones unless a test or the host sets its own.
  void SetClock(CRulesClock* pClock) { m_pClock = pClock ? pClock : GetSystemRulesClock(); }
  // Null puts the system source back, so m_pRandom is not left null by this call. The pointer is
  // kept as given, and a source passed in must stay alive for as long as the object may draw from
  // it.
  void SetRandom(CRulesRandom* pRandom) {
    m_pRandom = pRandom ? pRandom : GetSystemRulesRandom();
  }
  // Ticks are unsigned and wrap around. Compare them by subtracting and casting to DWORD, as the
  // timeout tests do, never with a direct less-than between two stamps.
  DWORD Now() const { return m_pClock->GetTick(); }
  CRulesRandom* Random() const { return m_pRandom; }
  // The host's lock around calls from more than one thread; no rules operation enters it.
  CSyncSection& GetLock() { return m_lock; }

  // As a virtual method this reaches an override only once the object is fully built; a call from
  // a base constructor would run the base version.
  virtual void OnCreate();
  virtual int ResetData(BOOL bAll);
  virtual int ResetAll();
  virtual int ClearChair(int nChair);
  virtual DWORD ResetRoundData();
  virtual int RemoveLookOn(DWORD dwUserId, int nChair);
  virtual int RemoveUser(DWORD dwUserId, BOOL bDelete);
  virtual int RemovePlayer(DWORD dwUserId, BOOL bDelete);
  virtual BOOL IsPlayer(DWORD dwUserId);
  virtual BOOL IsLookOn(DWORD dwUserId);
  virtual BOOL IsValidChair(int nChair);
  virtual TableUser* FindPlayer(DWORD dwUserId);
  virtual TableUser* FindLookOn(DWORD dwUserId);
  virtual int OnRoundPrepared();
  virtual int SetChairReady(int nChair);
  // Size and fill methods work in pairs: the buffer handed to the fill must have at least the size
  // reported here. The base reports 0 and its fill only clears the buffer; CVornLogic overrides
  // both, and the two must change together.
  virtual int GetGameStateSize();
  virtual int FillGameState(void* pBuffer, int nSize, int nChair, BOOL bHideHand);
  virtual int GetChairStartSize();
  virtual int FillChairStart(void* pBuffer, int nSize, int nChair, BOOL bHideHand);
  // Results travel as an untyped pointer with a byte count, so that this class need not know the
  // record layout of a game class. An implementation has to check the size before it reads.
  virtual int GetResultFlag1(const void* pResult, int nSize);
  virtual int GetResultFlag2(const void* pResult, int nSize);
  virtual BOOL IsRoundIdle();
  virtual int GetTeamCount();
  virtual int GetTeamSize(int nTeam);
  virtual int GetOtherTeamSize(int nTeam);
  // Both searches follow the turn order of GetNextChair, start after nChair and give -1 when no
  // other chair fits.
  virtual int GetNextTeammate(int nChair, int nTeam);
  virtual int GetNextOpponent(int nChair, int nTeam);
  virtual int SetupTeams();
  virtual int OnStartNextRound(const void* pResult, int nSize);
  virtual BOOL IsSameTeam(int nChairA, int nChairB);
  virtual int InitSeriesCount();
  virtual int UpdateSeriesCount(const void* pResult, int nSize);
  virtual int GetActiveChair();
  virtual int SetActiveChair(int nChair);
  virtual int RestartTurnTimer();
  // Next means the next lower number and previous the next higher one, each wrapping at m_nChairs.
  // With 4 chairs the turn runs 3, 2, 1, 0, 3.
  virtual int GetNextChair(int nChair);
  virtual int GetPrevChair(int nChair);
  virtual int GiveTurnToBanker();
  virtual int ChooseBanker();
  virtual int ChooseNextBanker(const void* pResult, int nSize);
  virtual int GetResultEndKind(const void* pResult, int nSize);
  virtual int GetResultFlags(const void* pResult, int nSize);
  // Each of the status methods also stamps m_dwStatusTick. Writing m_dwStatus directly would leave
  // the time of the last change stale.
  virtual DWORD AddStatus(DWORD dwBits);
  virtual DWORD RemoveStatus(DWORD dwBits);
  virtual DWORD SetStatus(DWORD dwBits);
  virtual DWORD SetPlayingStatus();
  virtual DWORD TouchStatus();
  virtual DWORD SetStatusFlag1000();
  virtual DWORD ClearStatusFlag1000();
  virtual int ReservedHookA();
  virtual int ReservedHookB();
  // Not a plain query: a return of 1 has already used up one unit of the chair's quota.
  virtual int TakeChairQuota(int nChair);
  virtual int SetLeaveEnd(int nChair, BOOL bSecondKind);
  virtual int SetDrawEnd(int nChair);
  virtual BOOL IsInProgress(int nValue, int nSeriesLimit);
  virtual BOOL IsChairEventRecent(int nChair, int nSeconds);
  virtual int GetTimedOutChair(int nChair, int nSeconds);
  virtual int GetTeamRelation(int nChairA, int nChairB, int nValue);
  virtual int Negate(int nValue);
  virtual BOOL AnyChairOption100000();
  virtual BOOL NotAllChairsOption4();
  virtual BOOL AnyChairOption400();
  virtual BOOL AnyChairOption80000();
  virtual BOOL AnyChairOption200();
  virtual BOOL AnyChairFlag1();
  virtual BOOL HasUsers();
  virtual BOOL AnyChairFlag1b();
  virtual BOOL IsBeforeFirstRound();
  virtual int ReservedHookC();
  virtual int GetUserSeedB(DWORD dwUserId);
  virtual BOOL IsRoundYoungerThan(int nSeconds);
  virtual int GetSeatedCount();

  // Frees the result record that the host attached (allocated with new BYTE[]).
  void FreeStoredResult();

  // -- round start, table records, settlement --
  // Round start (RoundStart.cpp).
  virtual int PrepareRound();
  virtual int ThrowDice();
  virtual int StartRound(int* pErrChair, int nStakeFactor, int nMinSilver, int nFeeRate,
                         int nLeavePenaltyCap, int nCompensationPercent, int nSilverChangeLimit,
                         int nFeeMode, int nFixedCharge, int nStakeLimit, int nDurationCap,
                         int nGivenBaseScore, int nMinScore, int nMaxScore,
                         int nPlayerRoundLimit, int nTableRoundLimit, int nChargeRate,
                         int nChargeThreshold);
  virtual int StartNextRound(const void* pResult, int nSize);
  // Table records (TableRecords.cpp, MaskedSeats.cpp).
  virtual int GetTableStateSize();
  virtual int FillTableState(void* pOut, int nSize, int nArg3, int nArg4);
  virtual int GetTableStateTag();
  virtual int GetSnapshotSize();
  // nViewerChair picks whose cards may appear. In the card layer the viewer gets no hand but his
  // own, and not even that when bHideHand is set.
  virtual int FillSnapshot(void* pOut, int nSize, int nViewerChair, BOOL bHideHand);
  // pOut is a PlayerListRecord; pTitles may be null (no titles).
  virtual int FillPlayerList(void* pOut, const CLevelTitleMap* pTitles);
  virtual BOOL AnyResultOverLimit(const void* pResult, int nSize);
  virtual int GetMaskBufferSize();
  virtual LPCSTR DefaultPlayerName(int nChair);
  virtual int MaskPlayerList(void* pList, int nSize, int nViewerChair);
  virtual int StoreMaskedLooks(const void* pList, int nSize, int nViewerChair);
  virtual int MaskResultList(void* pOut, int nSize, int nValue, int nTableNo, int nViewerChair,
                             BOOL bHideHand);
  // Round log (RoundLog.cpp).
  // pHeader is a RoundLogHeader, pRecords one RoundLogRecord per chair.
  virtual int FillResultHeader(const void* pResult, int nSize, int nArg3, int nLogValue,
                               void* pHeader, void* pRecords);
  virtual int FillLogRecords(const void* pResult, int nSize, void* pRecords);
  virtual int GetRoundDuration(int* pSeconds, int* pMinutes);
  virtual int AddResultToTotals(const void* pRecords);
  // Settlement (Settlement.cpp, SettlementFees.cpp, SettlementStakes.cpp).
  virtual int GetResultSize();
  virtual int FillResult(void* pResult, int nSize, int nChair);
  virtual int AddDeltas(const int* pScoreStake, const int* pSilverStake, int* pScoreChange,
                        int* pSilverChange);
  virtual int CalcLevelDeltas(const void* pResult, int nSize, int nArg, int* pUnits);
  virtual BOOL IsWinner(const void* pResult, int nSize, int nChair);
  virtual int AdjustResultScores(const void* pResult, int nSize, int* pScoreChange,
                                 int* pSilverChange);
  virtual int RunLossRelief(void* pResult, int nSize, int* pScoreChange, int* pSilverChange);
  virtual int CapLosses(const int* pHoldings, int* pChanges);
  virtual int ComputeServiceFee(int* pChanges, int* pFees);
  virtual int SplitCharges(const int* pValues, int* pRest, int nArg3, int* pCharges);
  virtual int GetFeeCapPercent();
  virtual int CheckZeroSum(int* pChanges, int* pFees, int nTotal);
  virtual int SumChairs(const int* pValues);
  virtual int ApplyResult(const void* pResult, int nSize);
  virtual int ApplyResultNoScore(void* pResult, int nSize);
  virtual int FillResultTitles(void* pResult, int nSize, const CLevelTitleMap* pTitles);
  virtual int SetResultStake(void* pResult, int nSize, int nArg3);
  virtual int EndRound(void* pResult, int nSize, int nChair, BOOL bNoScore,
                       const CLevelTitleMap* pTitles);
  // pBlock: a RoundLogHeader and one RoundLogRecord per chair, nBlockSize bytes in all.
  virtual int ApplyStoredResult(const void* pBlock, int nBlockSize,
                                const CLevelTitleMap* pTitles);
  virtual int GetChairHoldings(void* pResult, int nSize);
  virtual int CalcScoreMultiplier(int nGiven);
  virtual int CalcSilverStake(int nStakeFactor);
  virtual int GetStakeFactor(const int* pValues, int nTableNo);
  virtual int GetLevel(int nValue, int nUnit);
  virtual int UpdateLevels(const int* pValues, const int* pDeltas, int* pLevels);
  virtual int GetLowestLevelValue(const int* pValues, int nUnused);
  virtual int CalcLeavePenalty(int nChair, int nUnits, int* pCompensation);
  virtual int GetShareFrom(int nChair, int nPayer, int nAmount);
  // Loss relief (LossRelief.cpp); switched off in every class of this game.
  virtual BOOL IsLossReliefEnabled();
  virtual int ApplyLossRelief(void* pResult, int nSize, int* pChanges);
  virtual int CalcLossRelief(int nLoss);
  virtual int GetLossReliefTable(int* pChance, int* pShares, int* pRefunds, int n);
  virtual int GetReliefList(DWORD* pIds, int* pAmounts);

 protected:
  void ClearSeries();
  void ClearRoundState(DWORD dwNow);
  // Drops every reference to a record that is about to be destroyed (chair slots, look-on maps).
  void DetachUser(TableUser* pUser);

  // SetClock and SetRandom swap null for the system object, which is why Now and the banker draws
  // use these pointers without a test.
  CRulesClock* m_pClock;
  CRulesRandom* m_pRandom;

 public:
  int m_nTableId;
  CSyncSection m_lock;  // created and deleted with the object
  int m_nTableNo;
  int m_nLevelUnit;
  // Divisor in GetNextChair and GetPrevChair, so 0 would be a division by zero. It is also the
  // loop limit over arrays of MAX_CHAIRS entries and must not exceed that.
  int m_nChairs;  // 1..8
  DWORD m_dwOption;
  int m_nTableSetting;
  int m_nChairQuotaLimit;
  CUserMap m_mapUsers;                 // owns the records
  CUserMap m_amapLookOn[MAX_CHAIRS];   // lookers-on of each chair; values not owned
  TableUser* m_apPlayers[MAX_CHAIRS];  // records of m_mapUsers, null = empty chair
  int m_anHostValueA[MAX_CHAIRS];
  DWORD m_adwChairOption[MAX_CHAIRS];
  DWORD m_adwChairFlags[MAX_CHAIRS];
  BOOL m_bAllChairsOption2;
  BOOL m_bAllChairsOption4;  // a silver game
  BOOL m_bAllChairsOption4000;
  int m_anHostValues[4];
  int m_anRoundSettings[ROUND_SETTINGS];
  int m_anReliefRefund[MAX_CHAIRS];
  int m_nSeriesCount;
  // 0 until the first round. Rounds count from 1, and the score history stores round n in column n
  // - 1.
  int m_nRound;
  int m_nBanker;
  // Chairs with -1 belong to no team: GetTeamSize and GetOtherTeamSize leave them out, while
  // GetNextOpponent accepts them as not being of the given team.
  int m_anTeam[MAX_CHAIRS];  // 0..7, -1 = none
  int m_nResultFlags;
  // A stamp of 0 means that no event is recorded, and IsChairEventRecent then answers FALSE.
  DWORD m_adwChairStamp[MAX_CHAIRS];
  char m_szRoundId[ROUND_ID_LENGTH];
  int m_anDice[4];
  DWORD m_dwStatus;
  DWORD m_dwStatusTick;
  int m_nActiveChair;
  // Start of the current timeout period. RestartTurnTimer moves this tick alone, so a player can
  // get a fresh wait without losing the thinking time already counted from m_dwTurnStartTick.
  DWORD m_dwTurnTick;
  DWORD m_dwTurnStartTick;
  DWORD m_dwRoundStartTick;
  int m_anReserved[MAX_CHAIRS];
  // Ticks summed over the finished turns of a chair. The running turn is added when SetActiveChair
  // moves to another chair, so until then the value lags behind.
  DWORD m_adwThinkingTime[MAX_CHAIRS];
  int m_anSkipFlags[MAX_CHAIRS];
  int m_anHostValueB[MAX_CHAIRS];
  int m_anHostValueC[MAX_CHAIRS];
  DWORD m_adwChairState[MAX_CHAIRS];
  int m_nBaseScore;
  int m_nSilverStake;
  int m_nEndKind;
  int m_anCapturedPoints[MAX_CHAIRS];
  int m_anChairFactor[MAX_CHAIRS];
  int m_anQuotaUsed[MAX_CHAIRS];
  DWORD m_dwResetTick;
  // Must be freed with delete[], and the size beside it has to change together with the pointer,
  // since the pointer alone does not tell the length.
  BYTE* m_pStoredResult;  // new BYTE[]; freed by the resets
  int m_nStoredResultSize;
  int m_nStoredResultExtra;
  int m_nStoredResultSpare;
  BYTE* m_pMaskedLooks;  // new BYTE[]; kept across resets, freed with the object
  int m_nMaskedLooksSize;

 private:
  // The object owns raw buffers and user records. A memberwise copy would leave two owners that
  // both free them, so copying is ruled out.
  CGameLogic(const CGameLogic&) = delete;
  CGameLogic& operator=(const CGameLogic&) = delete;
};
