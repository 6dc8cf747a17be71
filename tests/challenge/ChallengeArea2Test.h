#pragma once

#include <functional>
#include <string>
#include <vector>

#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageManager.h"
#include "challenge/Scene_Challenge.h"
#include "driver/Bot.h"
#include "support/GameTest.h"

namespace brisken {

// A finger that takes the near racket sideways to `x`, draws it back and flicks it, leaning the flick by `lean`
// (units a frame across), as a player aiming a serve does.
class AimedServer {
public:
    AimedServer(float x, float lean) : x(x), lean(lean) {}
    AimedServer(const AimedServer&) = delete;
    ~AimedServer() { Lift(); }

    void Play();

private:
    void Touch();
    void Lift();

    float x, lean;
    Ref<Racket> racket;
    bool isTouching = false;
    Vec3 hand;
    int frames = 0;
};

// The second area's stages in the play slot as the catalogue has them, entered as the selection would.
class Area2Test : public GameTest {
protected:
    static constexpr int AREA = 1;

    void BeforeStart() override;

    // Into stage `stage`, past its conditions, until play starts.
    void StartStage(int stage);
    // Once more from the start, as the retry button does.
    void Retry();

    // How an attempt ended, or NONE while it goes on after `seconds` or once `until` holds.
    enum class End { CLEAR, FAILURE, NG, NONE };
    End PlayOut(float seconds, const std::function<bool()>& until = {});

    // Serves aimed at x with a lean, one after another, for the MYSELF stages.
    void ServeAt(float x, float lean);
    // The stand-in bot for the machine stages' returns.
    void ReturnWithBot(uint64_t seed);
    void HandsOff() { driver->SetBot({}); }

    // Called after every frame of PlayOut.
    std::function<void()> watcher;

    static bool HasEnded() { return static_cast<bool>(FindByType<Scene_Challenge>()->resultManager); }
    static ChallengeStage& Stage() { return *ChallengeStageManager::Instance()->GetStage(); }
    static ChallengePlayerManager& Players() { return *ChallengePlayerManager::Instance(); }

private:
    std::shared_ptr<AimedServer> server;
};

}  // namespace brisken
