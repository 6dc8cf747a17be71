#pragma once

#include "challenge/ChallengeBall.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageManager.h"
#include "challenge/Scene_Challenge.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "frame/AudioManager.h"
#include "support/EngineTest.h"

namespace brisken {

// A shuttle whose state the test sets, as the challenge's serve cycle would.
struct TestShuttle : ChallengeBall {
    void SetState(State value) { state = value; }
};

struct TestPlayerManager : ChallengePlayerManager {
    void SetBall(Ref<ChallengeBall> value) { ball = value; }
};

struct TestStageManager : ChallengeStageManager {
    void SetStage(Ref<ChallengeStage> value) { challengeStage = value; }
};

// A desk top at the game's height with a "Floor" trigger below it, a shuttle tagged "Ball" in flight, a stage that
// lists the watched objects, and the attempt's flags as they stand during play.
class ChallengeKitTest : public EngineTest {
protected:
    static constexpr Vec3 DESK{0, 674, 0};  // the top's middle
    static constexpr float DESK_HALF = 2;

    void SetUp() override {
        Scene_Challenge::IsGameStart = true;
        Scene_Challenge::IsGameEnd = Scene_Challenge::IsStageClear = Scene_Challenge::IsStageFailed = false;
        Scene_Challenge::IsStageOnceFailed = Scene_Challenge::IsGameRetry = false;

        const Node desk = root.AddChild("desk", DESK - Vec3(0, 0.1f, 0));
        desk.SetTag(GameDataParams::TAG_DESK);
        desk.Add<BoxCollider>(Vec3(2 * DESK_HALF, 0.2f, 2 * DESK_HALF));
        const Node floor = root.AddChild("floor", DESK - Vec3(0, 3, 0));
        floor.SetTag(GameDataParams::TAG_FLOOR);
        floorTrigger = floor.Add<BoxCollider>(Vec3(40, 1, 40));
        floorTrigger->isTrigger = true;

        const Node manager = root.AddChild("ChallengePlayerManager");
        manager.SetActive(false);
        const Ref<TestPlayerManager> players = manager.Add<TestPlayerManager>();
        const Node ballNode = manager.AddChild("ChallengeBall", DESK + Vec3(0, 3, -1.5f));
        ballNode.SetTag(GameDataParams::TAG_BALL);
        shuttle = ballNode.Add<TestShuttle>();
        shuttle->collider = ballNode.Add<SphereCollider>(0.05f);
        shuttle->rigid = ballNode.Add<RigidBody>();
        shuttle->rigid->isSwept = true;
        shuttle->rigid->useGravity = false;
        shuttle->SetState(ChallengeBall::State::STOP_CHECK);
        players->SetBall(shuttle);
        manager.SetActive(true);
        stage = root.Add<ChallengeStage>();
        root.AddChild("ChallengeStageManager").Add<TestStageManager>()->SetStage(stage);
    }

    // The flags outlive the engine, so they go back to how a fresh game has them.
    void TearDown() override {
        Scene_Challenge::IsGameStart = Scene_Challenge::IsGameEnd = Scene_Challenge::IsStageClear = false;
        Scene_Challenge::IsStageFailed = Scene_Challenge::IsStageOnceFailed = Scene_Challenge::IsGameRetry = false;
        EngineTest::TearDown();
    }

    // Whether the stage answers which listed object a scene object is; the zones' rest rules need it.
    bool IsStageLookupBuilt() {
        const auto probe = StageObj("probe", {0, 5, 5});
        Release(probe);
        const bool built = static_cast<bool>(ChallengeStageManager::Instance()->GetObj(probe->node));
        stage->objList.pop_back();
        probe->node.Destroy();
        return built;
    }

    // A watched box resting on the desk, its bottom on the top.
    Ref<ChallengeObj> StageObj(std::string_view name, Vec3 onDesk, Vec3 size = {0.2f, 0.4f, 0.2f},
                               const char* tag = GameDataParams::TAG_TARGET) {
        const Node obj = root.AddChild(name, DESK + onDesk + Vec3(0, size.y / 2, 0));
        obj.SetActive(false);
        obj.SetTag(tag);
        obj.Add<BoxCollider>(size);
        obj.Add<RigidBody>();
        const Ref<ChallengeObj> watched = obj.Add<ChallengeObj>();
        stage->objList.push_back(watched);
        return watched;
    }
    static void Release(const Ref<ChallengeObj>& obj) { obj->node.SetActive(true); }

    // A box zone on the desk, solid or a trigger.
    Node Zone(std::string_view name, Vec3 at, Vec3 size, bool trigger) {
        const Node zone = root.AddChild(name, DESK + at);
        zone.Add<BoxCollider>(size)->isTrigger = trigger;
        return zone;
    }

    void ServeSetUp() { shuttle->SetState(ChallengeBall::State::SERVE_STANDBY); }
    void InFlight() { shuttle->SetState(ChallengeBall::State::STOP_CHECK); }

    Node root = Node::Create("stage");
    Ref<AudioManager> audio = Node::Create("AudioManager").Add<AudioManager>();
    Ref<TestShuttle> shuttle;
    Ref<ChallengeStage> stage;
    Ref<BoxCollider> floorTrigger;
};

}  // namespace brisken
