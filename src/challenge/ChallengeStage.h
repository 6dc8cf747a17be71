/*
 * Declares the component that holds a stage's rules and its progress towards the clear. The rules
 * are plain public fields, open to the field manager and to other code, while the clear check
 * bound in OnCreate refreshes the count they are compared with.
 */
#pragma once

#include <string>
#include <vector>

#include "challenge/ChallengeData.h"
#include "engine/scene/Component.h"

namespace brisken {

class ChallengeHitCheck;
class ChallengeObj;
class ServeMachine;

// The root of a stage's template: its rules, the lists of its objects, zones and serve machines, and its clear check,
// which runs every frame from the stage's creation on.
class ChallengeStage : public Component {
public:
    using ClearCheckState = Action;

    int stockNum = 0;
    int limitTime = 0;
    ChallengeData::PlayType playType = ChallengeData::PlayType::STOCK;
    // Read once, in OnCreate, to bind clearCheckState; a later change does not switch the check.
    ChallengeData::ClearType clearType = ChallengeData::ClearType::TARGET_DROP;
    int racketNo = 0, racketColor = 0;
    ChallengeData::ServeType serveType = ChallengeData::ServeType::MYSELF;
    std::string clearConditions;
    std::vector<Ref<ChallengeObj>> objList;
    std::vector<Ref<ChallengeHitCheck>> hitCheckList;
    std::string thumbnail;  // a picture name
    int clearNeedNum = 0;
    // The latest count, overwritten by the target and contact checks.
    int clearNeedNumTemp = 0;
    bool isJustSameClearNum = false;
    // Holds the clear check back while the ball's IsStopCheck is true.
    bool isNotClearCheckBallMove = false;
    bool isCreateCloneBall = false;
    bool isSleepCloneBall = true;
    bool isEnemy = false;
    int racketNoEnemy = 0, racketColorEnemy = 0;
    float stopTimeLimit = 1;
    // ChallengeStageManager keeps an index into this list, so the order must not change between
    // its draw and the serve.
    std::vector<Ref<ServeMachine>> serveMachineList;
    bool isStopNotWaitClear = false;
    bool isFailureStockNotEnough = false;
    ClearCheckState clearCheckState;

    void CheckTargetDrop();
    void CheckTargetFall();
    void CheckContactCheck();
    void CheckClear();
    void CheckRally();
    int GetNowClearNum() const { return clearNeedNumTemp; }
    // Goes below zero once the count passes the need: 3 needed and 5 reached gives -2.
    int GetClearNeedRestNum() const { return clearNeedNum - clearNeedNumTemp; }
    bool IsAllObjStop() const;
    bool IsAllObjStopOrDrop() const;
    void AllStateStopCheckAllObj();
    Ref<ChallengeObj> GetObj(Node obj) const;
    const std::string& GetThumbnail() const { return thumbnail; }

    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace brisken
