#pragma once

#include <array>
#include <string>

#include "frame/SingletonCustom.h"
#include "frame/SoundIndex.h"

namespace brisken {

// Sets up every match, keeps its score, and leads the single player from area to area.
// Arrays of two are indexed by racket number. A "set" is one game of a match.
class MainGameManager : public SingletonCustom<MainGameManager> {
public:
    enum class DeuceData { NONE, DEUCE, AD_1, AD_2 };

    static constexpr int AREA_BOSS_SEPARATION = 5;
    static constexpr int AREA_POINT = 30;  // at the start of a run, and for each match won

    void Init();
    void StartSettings();

    void OnPointEnter();
    // The side that has won the current game, or -1.
    int CheckGameSettlement() const;
    DeuceData GetDeuceData() const;
    void OnEndScoreDisplay();
    void ResetScore();

    // Call-outs. The shuttle asks only for the first: serves know no fault or let.
    void OnOut(const std::string& caseText, int pointRacketNo);
    void OnServeFault();
    void OnServeDoubleFault(int pointRacketNo);
    void OnServeLet();
    void OnServeNet();
    void OnReceiveNet(int pointRacketNo);
    void OnServeMiss();

    bool IsSuspendTiming() const;
    void CreateSuspendData();

    // An intro, a call-out or the end of the match is running: nobody serves or pauses.
    bool IsWait() const { return isWait; }
    void SetIsWait(bool value) { isWait = value; }
    int SingleAreaNum() const { return singleAreaNum; }
    std::array<int, 2>& ArrayPoint() { return arrayPoint; }
    const std::array<int, 2>& ArraySet() const { return arraySet; }
    int SetNo() const { return setNo; }
    const std::array<int, 5>& ArraySetGetMemberNo() const { return arraySetGetMemberNo; }
    bool IsEnableDeuce() const { return isEnableDeuce; }
    bool IsPointCnt() const { return isPointCnt; }
    int ServePoint() const;
    bool IsMultiCpuBattle() const;
    bool IsTwoPersonMatch() const;

private:
    static constexpr float INTRO_TIME = 1.5f;

    int SetUpMode();
    void SetShuttleTrails();
    void PrepareCourt(bool isBoss);
    void SetMulitArea();
    void SetNetwokArea();
    void SetTounamentArea();
    void StartRivalMatch();
    Routine ShowGameStartRoutine(int game);
    void EndWait() { isWait = false; }
    static void StoreOneGameMatch();
    static void StoreGamePoint(int option);

    bool IsDeuceReached() const;
    void FinishMatch(int winner);

    bool StartRun();
    void RemoveFallenProps();
    bool IsBossArea() const { return singleAreaNum % AREA_BOSS_SEPARATION == 0; }
    int AreaStageNo() const;
    void SetNormalArea(bool isSuspend, bool nextArea);
    void SetBossArea(bool isSuspend);
    void NextArea();
    Routine ShowSingleResultRoutine();
    void OfferRetry();
    void RetryWithVideo();
    void CompleteVideoAd(bool success);
    void ShowResult();

    bool isWait = false;
    int singleAreaNum = 1;
    std::array<int, 2> arrayPoint{}, arraySet{};
    int setNo = 0;                             // games finished
    std::array<int, 5> arraySetGetMemberNo{};  // their winners
    bool isEnableDeuce = false;
    bool isPointCnt = false;  // from a point's decision to the end of its display
    Node instanceBossEffect;
};

}  // namespace brisken
