#include <functional>
#include <memory>
#include <string>

#include <fmt/core.h>

#include "challenge/ChallengeBall.h"
#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeRacket.h"
#include "challenge/Scene_Challenge.h"
#include "driver/MouseBot.h"
#include "engine/core/Time.h"
#include "gacha/GachaBall.h"
#include "gacha/GachaBallToss.h"
#include "gacha/GachaManager.h"
#include "gacha/GachaRacket.h"
#include "gacha/GachaResult.h"
#include "gacha/Scene_Gacha.h"
#include "online/client/ZedovNetwork.h"
#include "rally/RallyTest.h"
#include "rally/cpu/CpuArtificialIntelligence.h"
#include "support/Environment.h"
#include "support/ReturnTally.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

// What a mouse made of the shuttles that were sent into its court.
struct Share {
    int fed = 0, swings = 0, returned = 0, unheld = 0;

    float OfFed() const { return fed ? static_cast<float>(returned + unheld) / static_cast<float>(fed) : 0.f; }
    float OfSwings() const { return swings ? static_cast<float>(returned) / static_cast<float>(swings) : 0.f; }
    Share& operator+=(const Share& more) {
        fed += more.fed;
        swings += more.swings;
        returned += more.returned;
        unheld += more.unheld;
        return *this;
    }
    void Print(std::string_view mode) const {
        fmt::print(
            "{}: of {} shuttles sent, {:.0f}% came back ({} by a stroke, {} by the racket left standing); "
            "{:.0f}% of its {} swings returned\n",
            mode, fed, 100 * OfFed(), returned, unheld, 100 * OfSwings(), swings);
    }
};

// A newcomer with a mouse on the near racket of every mode that has one. By default each mode is played for a short
// while against a floor that such a player must reach; BRISKEN_FEEDS=500 makes a measurement of each, and
// BRISKEN_SEED=2 repeats it with other numbers.
class MouseModesTest : public RallyTest {
protected:
    MouseModesTest() { options.seed = FromEnvironment("BRISKEN_SEED", 1); }
    void BeforeStart() override { Prefs::SetInt("DEFINE_FIRST_HELP_TITLE", 1); }

    static int Feeds() { return FromEnvironment("BRISKEN_FEEDS", 60); }

    std::shared_ptr<MouseBot> LetMousePlay(const std::shared_ptr<Bot>& farPlayer = {}) {
        auto mouse = std::make_shared<MouseBot>(MouseBotOptions{.seed = options.seed + ++mice});
        driver->SetBot([mouse, farPlayer] {
            mouse->Play();
            if (farPlayer) farPlayer->Play();
        });
        return mouse;
    }

    // Plays points of the match entered until that many shuttles have come into the near court. The score is kept
    // short of the game's end, so that one match lasts. The racket that a mouse has let go of returns whatever flies
    // into it, so that some rallies would never end: they are given up after a minute.
    Share PlayMatch(int count, const std::shared_ptr<Bot>& farPlayer = {}) {
        constexpr float RALLY_LIMIT = 60;
        ReturnTally tally;
        const auto mouse = LetMousePlay(farPlayer);
        driver->SetWatcher([&tally] { tally.Watch(Shuttle(), RacketOf(0)); });
        while (tally.fed < count) {
            UntilServe();
            const int64_t serve = Time::Frame();
            const auto isLong = [serve] { return Time::Frame() - serve > Time::FramesIn(RALLY_LIMIT); };
            Until([&] { return Match().IsPointCnt() || isLong(); }, RALLY_LIMIT + 1);
            if (!Match().IsPointCnt()) Shuttle().ConfirmedPoint(1);
            Until([] { return !Match().IsPointCnt(); }, 10);
            for (int& score : Match().ArrayPoint()) score %= 2;
        }
        driver->SetWatcher({});
        driver->SetBot({});
        return {tally.fed, mouse->Swings(), tally.returned, tally.unheldReturns};
    }

    // And taps away what the title puts up on the way back, an advertisement among them.
    void LeaveForTitle() {
        GoTo(SceneType::TITLE);
        driver->DismissPopups();
    }

    uint64_t mice = 0;
};

void EnterTournamentMatch(int strength, int desk, AiTacticsType tactics) {
    GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::TOURNAMENT);
    GameSaveData::SetMainGameSetSetting(1);
    GameSaveData::SetCpuStrength(strength);
    GameSaveData::SetCpuTactics(tactics);
    GameSaveData::SetSelectDeskNo(desk);
    GameSaveData::SetTournamentPtNo(0);
    GameSaveData::SetTournamentNextCpuNo(1);
    GameSaveData::SetTournamentUserData(0, {.userName = "わたし", .kindPen = 2});
    GameSaveData::SetTournamentUserData(1, {.userName = "あいて", .kindPen = 20, .tactics = static_cast<int>(tactics)});
}

// The single run's areas (the first of each strength, and the bosses), a local match against a second person's touch,
// and tournament matches from the weakest level's entrant to the strongest's.
TEST_F(MouseModesTest, AMouseReturnsMostOfWhatEachMatchSends) {
    using GameSaveData::CpuStrength;
    const auto area = [](int number) {
        return [number] {
            Choose(Mode::SINGLE);
            GameSaveData::SetSelectArea(number);
        };
    };
    const auto tournament = [](CpuStrength strength, int desk, AiTacticsType tactics) {
        return [=] { EnterTournamentMatch(static_cast<int>(strength), desk, tactics); };
    };
    const struct {
        std::string mode;
        std::function<void()> setUp;
        float leastShare;  // of the shuttles sent
        bool hasSecondPerson = false;
    } cases[] = {
        {"area 1", area(1), 0.8f},
        {"area 5, boss", area(5), 0.8f},
        {"area 8", area(8), 0.8f},
        {"area 15, boss", area(15), 0.8f},
        {"area 18", area(18), 0.8f},
        {"area 25, boss", area(25), 0.8f},
        {"area 28", area(28), 0.8f},
        {"area 35, boss", area(35), 0.8f},
        {"area 38", area(38), 0.8f},
        {"area 45, boss", area(45), 0.8f},
        {"area 48", area(48), 0.8f},
        {"area 50, boss", area(50), 0.8f},
        {"area 53", area(53), 0.8f},
        {"area 55, boss", area(55), 0.8f},
        {"local, two people", [] { Choose(Mode::MULTI, 2); }, 0.6f, true},
        {"tournament, weak", tournament(CpuStrength::WEAK, 1, AiTacticsType::BALANCE), 0.8f},
        {"tournament, strong", tournament(CpuStrength::STRONG, 2, AiTacticsType::TECHNIC), 0.8f},
        {"tournament, very strong", tournament(CpuStrength::VERY_STRONG, 3, AiTacticsType::OFFENSIVE), 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        c.setUp();
        Enter();
        const Share share =
            PlayMatch(Feeds(), c.hasSecondPerson ? std::make_shared<Bot>(BotOptions{.side = 1}) : nullptr);
        share.Print(c.mode);
        EXPECT_GE(share.OfFed(), c.leastShare);
        LeaveForTitle();
    }
}

// The stages on which a serve machine fires at the player, who must return its shuttles. A stage whose shuttles have
// run out is played again.
TEST_F(MouseModesTest, AMouseReturnsMostOfWhatTheServeMachinesSend) {
    const struct {
        std::string stage;
        int area, number;
        float leastShare;
    } cases[] = {
        {"spinning ruler", 0, 4, 0.5f},   {"machine rally", 1, 0, 0.5f}, {"sharpener mole", 1, 3, 0.5f},
        {"following target", 3, 5, 0.5f}, {"edge bottles", 4, 1, 0.5f},  {"sponge tray", 4, 2, 0.5f},
    };
    const auto hasEnded = [] { return static_cast<bool>(FindByType<Scene_Challenge>()->resultManager); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        GameSaveData::SetSelectChallengeAreaNo(c.area);
        GameSaveData::SetSelectChallengeStageNo(c.number);
        GoTo(SceneType::CHALLENGE);
        driver->WaitUntil([] { return FindByType<Scene_Challenge>()->clearConditionsDialog.IsActiveSelf(); }, 5,
                          "the conditions");
        StepSeconds(1);
        driver->Tap("ClickClearConditionsDialog");
        driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 3, "play");

        ReturnTally tally;
        const auto mouse = LetMousePlay();
        driver->SetWatcher([&tally] {
            if (!Scene_Challenge::IsGameStart || !ChallengePlayerManager::Exists()) return;
            const auto players = ChallengePlayerManager::Instance();
            tally.Watch(*players->GetBall(), *players->GetRacket(0));
        });
        int attempts = 1;
        for (;;) {
            driver->WaitUntil([&] { return hasEnded() || tally.fed >= Feeds(); }, 600, "the stage's end");
            if (tally.fed >= Feeds()) break;
            Scene_Challenge::IsGameRetry = true;
            GoTo(SceneType::CHALLENGE);
            driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 5, "play again");
            ++attempts;
        }
        driver->SetWatcher({});
        driver->SetBot({});
        const Share share{tally.fed, mouse->Swings(), tally.returned, tally.unheldReturns};
        share.Print(fmt::format("challenge, {} ({} attempts)", c.stage, attempts));
        EXPECT_GE(share.OfFed(), c.leastShare);
        LeaveForTitle();
    }
}

// The gacha's toss, struck by its own swing, flies into a capsule. A draw's tosses go on until one is hit.
TEST_F(MouseModesTest, MostOfTheMousesSwingsAtTheGachasTossSendItIntoACapsule) {
    constexpr int DRAW_COST = 500;
    constexpr float TOSSES_A_DRAW = 10;
    const int draws = Feeds();
    Play("dismiss\ntap ClickGachaButton\nuntil scene GACHA");
    GameSaveData::SetHavePoint(DRAW_COST * draws);
    const Ref<Scene_Gacha> scene = FindByType<Scene_Gacha>();
    const auto isHit = [scene] {
        const GachaBall& shuttle = *scene->GetManager()->ball;
        return shuttle.IsSmash() && shuttle.IsShown();
    };
    int swings = 0, held = 0;
    for (int draw = 0; draw < draws; ++draw) {
        driver->Tap(draw == 0 ? "ClickStart" : "ClickRetry");
        const auto mouse = LetMousePlay();
        driver->WaitUntil(isHit, TOSSES_A_DRAW * (GachaBallToss::TRAIL_OFF_WAIT + GachaBallToss::NEXT_WAIT), "a hit");
        held += scene->GetManager()->racket->IsGrip() ? 1 : 0;
        driver->SetBot({});
        swings += mouse->Swings();
        driver->Tap("ClickSkipBtn");
        driver->WaitUntil(
            [scene] { return scene->StateType == Scene_Gacha::STATE_TYPE::RESULT && !scene->result->waitFlg; });
    }
    fmt::print(
        "gacha: of {} swings, {} sent the toss into a capsule ({:.0f}%); {} draws, {} hit by the racket left "
        "standing\n",
        swings, held, 100.f * static_cast<float>(held) / static_cast<float>(swings), draws, draws - held);
    EXPECT_GE(held, 0.8f * static_cast<float>(swings));
}

// Against the practice rivals of the embedded backend, a new one found for each match, as the lobby's search does.
class MouseOnlineTest : public MouseModesTest {
protected:
    MouseOnlineTest() { options.isOffline = false; }

    void Call(void (*call)(ZedovNetwork&, ZedovNetwork::CallBackData)) {
        auto result = ZedovNetwork::RESULT::FALSE;
        bool answered = false;
        call(*ZedovNetwork::Instance(), [&](ReturnData data) {
            result = data.result;
            answered = true;
        });
        driver->WaitUntil([&] { return answered; }, 30, "the backend's answer");
        ASSERT_EQ(result, ZedovNetwork::RESULT::SUCCESS);
    }
};

TEST_F(MouseOnlineTest, AMouseReturnsMostOfWhatOnlineRivalsSend) {
    constexpr int RIVALS = 5;
    StepSeconds(4);  // the title's own requests
    Call([](ZedovNetwork& network, ZedovNetwork::CallBackData done) {
        network.CallSignUp("まうす", 0, 0, 0, 10, 0, 0, 0, 0, 1, 0, 0, 0, done);
    });
    Share share;
    for (int rival = 0; rival < RIVALS; ++rival) {
        Call([](ZedovNetwork& network, ZedovNetwork::CallBackData done) { network.CallFindRival(done); });
        SCOPED_TRACE(ZedovNetwork::Instance()->rivalData.userName);
        Choose(Mode::NETWORK);
        Enter();
        const Share match = PlayMatch(Feeds() / RIVALS);
        share += match;
        LeaveForTitle();
    }
    share.Print("online");
    EXPECT_GE(share.OfFed(), 0.8f);
}

}  // namespace
}  // namespace brisken
