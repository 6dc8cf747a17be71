/*
 * Gives the rally tests a way into a match and short cuts through it. A test stores its set-up,
 * enters the scene, and then lets points be played by bots or decides them itself. The waiting
 * methods run the game through the driver until a condition holds, and the accessors reach the
 * match's objects by way of CAC, so they are of use only after Enter.
 */
#pragma once

#include <memory>

#include "data/GameSaveData.h"
#include "driver/Bot.h"
#include "frame/SceneManager.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "rally/MainRacketManager.h"
#include "rally/Umpire.h"
#include "rally/ball/MainBall.h"
#include "rally/field/MainFieldManager.h"
#include "rally/racket/MainRacket.h"
#include "support/GameTest.h"

namespace brisken {

// Enters matches through the stored set-up, as the menus do, with an umpire watching.
class RallyTest : public GameTest {
protected:
    using Mode = GameSaveData::MainGameMode;
    using ShotType = Racket::ShotType;
    using Score = std::array<int, 2>;

    // Always two members, with the CPU filling the rest: one person leaves one CPU player, two
    // leave none.
    static void Choose(Mode mode, int people = 1) {
        GameSaveData::SetSelectMainGameMode(mode);
        GameSaveData::SetMemberNum(2);
        GameSaveData::SetPlayerNum(people);
        GameSaveData::SetCpuNum(2 - people);
    }

    void Enter() {
        SceneManager::Instance()->NextScene(SceneType::MAIN_GAME);
        Step();
        driver->WaitForScene("MAIN_GAME");
        // Sits on the shuttle's node, so it can be fetched only once the scene is there, and again
        // after each Enter.
        umpire = Shuttle().node.GetOrAdd<Umpire>();
    }

    void EnterArea(int area) {
        Choose(Mode::SINGLE);
        GameSaveData::SetSelectArea(area);
        Enter();
    }

    void SetBots(std::vector<BotOptions> players) {
        std::vector<std::shared_ptr<Bot>> bots;
        for (const BotOptions& player : players) bots.push_back(std::make_shared<Bot>(player));
        // The bots are captured by value, so the function shares their ownership and they outlive
        // this call.
        driver->SetBot([bots] {
            for (const auto& bot : bots) bot->Play();
        });
    }

    void Until(const std::function<bool()>& condition, float seconds = 60) { driver->WaitUntil(condition, seconds); }
    void UntilServe() {
        // Holding the serve is not enough, since the match may still be waiting.
        Until([] { return CAC::MRM()->ServeRacket()->IsServe() && !Match().IsWait(); });
    }

    // Plays until the point is on the board and whatever follows it has begun.
    void PlayPoint() {
        UntilServe();
        // Allows ten minutes, because the rally is really played out; what follows the point gets
        // ten seconds.
        Until([] { return Match().IsPointCnt(); }, 600);
        Until([] { return !Match().IsPointCnt(); }, 10);
    }

    // Decides the coming point as the shuttle would.
    void GivePoint(int side) {
        UntilServe();
        // Ends the serve first, so that the racket no longer holds it when the point is decided.
        CAC::MRM()->ServeRacket()->SetIsServe(false);
        Shuttle().ConfirmedPoint(side);
        Until([] { return !Match().IsPointCnt(); }, 10);
    }

    // These look their object up on each call, so they keep no reference to a scene that has been
    // left.
    static MainGameManager& Match() { return *CAC::MGM(); }
    static Ball& Shuttle() { return *CAC::Ball(); }
    static MainRacket& RacketOf(int side) { return *CAC::MRM()->ArrayRacket()[side]; }

    Ref<Umpire> umpire;
};

}  // namespace brisken
