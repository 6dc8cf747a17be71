#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>

#include <fmt/core.h>

#include "data/GameDataParams.h"
#include "endurance/Endurance.h"
#include "endurance/OnlineTour.h"
#include "endurance/TournamentTour.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "frame/AudioManager.h"
#include "match/LayoutManager.h"
#include "rally/RallyTest.h"
#include "rally/racket/RacketListManager.h"
#include "tournament/TournamentSaveData.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace brisken {
namespace {

constexpr int MATCHES_A_LAP = 8;
constexpr int STAGES = GameDataParams::DESK_NUM;
constexpr double HEAP_TOLERANCE = 0.02;

struct Usage {
    int objects;
    size_t heapKb, residentKb;
};

// The first source of each sound is made when it first plays, and kept.
int CountObjects() {
    std::set<std::string> sounds;
    for (const auto& source : AudioManager::Instance()->node.GetAllInChildren<AudioSource>())
        sounds.insert(source->node.Name());
    return World::Get().ObjectCount() - static_cast<int>(sounds.size());
}

Usage Measure() {
#ifdef __SANITIZE_ADDRESS__
    const size_t heap = __sanitizer_get_current_allocated_bytes();
#else
    const size_t heap = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
    size_t pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return {CountObjects(), heap / 1024, residentPages * getpagesize() / 1024};
}

// The parameter says whether a few frames of every match are drawn.
class ManyMatchesTest : public RallyTest, public testing::WithParamInterface<bool> {
protected:
    // No umpire: its notes would be the growth.
    void Start() {
        SceneManager::Instance()->NextScene(SceneType::MAIN_GAME);
        Step();
        driver->WaitForScene("MAIN_GAME");
    }

    void Draw() {
        if (!GetParam()) return;
        driver->Step(1, true);
        Renderer::Get().Finish();
    }

    void PlayOut() {
        Draw();
        Until([] { return Match().CheckGameSettlement() >= 0; }, 900);
        Draw();
        Until([] { return !Match().IsPointCnt(); });
    }

    void PlayLocalMatch(int people, int stage) {
        Choose(Mode::MULTI, people);
        GameSaveData::SetSelectDeskNo(stage % STAGES);
        GameSaveData::SetMainGameSetSetting(1);
        GameSaveData::SetGamePoint(GameDataParams::GAME_POINT.front());
        Start();
        SetBots({{.returns = people == 2}, {.side = 1, .returns = false}});
        PlayOut();
        Until([] { return CAC::LM()->IsShowResult(); });
        Draw();
    }

    // Two wins, one of them over a boss, and a defeat.
    void PlayRun(int boss) {
        Choose(Mode::SINGLE);
        GameSaveData::SetSelectArea(boss * MainGameManager::AREA_BOSS_SEPARATION - 1);
        Start();
        for (const int winner : {0, 0, 1}) {
            UntilServe();
            SetBots({{}});
            Draw();
            Until([] { return Match().IsPointCnt(); }, 600);
            Until([] { return !Match().IsPointCnt(); });
            SetBots({});
            const int area = Match().SingleAreaNum();
            while (Match().SingleAreaNum() == area && Match().CheckGameSettlement() < 0) GivePoint(winner);
        }
        StepSeconds(4);
    }

    // The first stage, by the bot's serves, to its result and back to the selection.
    void PlayChallengeStage() {
        driver->GoHome();
        GameSaveData::SetSelectChallengeAreaNo(0);
        GameSaveData::SetSelectChallengeStageNo(0);
        SceneManager::Instance()->NextScene(SceneType::CHALLENGE);
        Play("until scene CHALLENGE\nwait 2\ntap ClickClearConditionsDialog\nbot serve");
        Draw();
        Play("tap ClickChallengeBtn\nbot off\nuntil scene CHALLENGE_SELECT");
    }

    void PlayOnlineBattle() {
        driver->GoHome();
        VisitTheLobby(*driver);
        if (IsOnlineFailureShown()) throw DriveError("the lobby's login failed");
        Draw();
        PlayAnOnlineBattle(*driver);
        Draw();
        LeaveTheLobby(*driver);
    }

    // A tournament joined afresh, and its first match won point by point, to the bracket.
    void PlayTournamentMatch() {
        driver->GoHome();
        GameSaveData::ResetTournamentData(GameSaveData::TournamentType::MAX);
        JoinTodaysTournament(*driver);
        IntoATournamentMatch(*driver);
        Draw();
        while (Match().CheckGameSettlement() < 0) GivePoint(0);
        Draw();
        Play("tap ClickReturnBtn\nuntil scene TOURNAMENT 60\nwait 4");
        LeaveTheBracket(*driver);
    }

    Usage PlayLap(int lap) {
        PlayLocalMatch(1, lap);
        PlayRun(1 + lap % STAGES);
        PlayLocalMatch(2, lap + 1);
        SetBots({});
        PlayChallengeStage();
        PlayOnlineBattle();
        PlayTournamentMatch();
        driver->GoHome();
        return MeasureInTheSameMatch();
    }

    // Rackets, props and scenery are drawn by lot and differ in their number of objects.
    Usage MeasureInTheSameMatch() {
        Random::Restart(1);
        Choose(Mode::SINGLE);
        GameSaveData::SetSelectArea(1);
        Start();
        StepSeconds(10);
        Draw();
        return Measure();
    }
};

TEST_P(ManyMatchesTest, LiveObjectsAndMemoryDoNotGrow) {
    const int laps = IsFullEndurance() ? 200 / MATCHES_A_LAP : 2;
    SignUpByTouch(*driver);
    // Rivals and tournament entrants bring rackets by lot, and the catalogue keeps a specimen of each once it has
    // been shown: all are made first, so that what is counted is growth.
    for (int no = 0; no < RacketListManager::Instance()->GetRacketNum(); ++no)
        RacketListManager::Instance()->GetRacketScript(no);
    driver->GoHome();
    std::vector<Usage> usage;
    for (int lap = 0; lap < laps; ++lap) {
        const Usage now = usage.emplace_back(PlayLap(lap));
        fmt::print("after {} matches: {} objects, {} KB on the heap, {} KB resident\n", (lap + 1) * MATCHES_A_LAP,
                   now.objects, now.heapKb, now.residentKb);
    }
    for (const Usage& later : usage) EXPECT_LE(later.objects, usage.front().objects);

    // Models, pictures and sounds load on first use, so memory settles only once every stage has been seen.
    if (!IsFullEndurance()) return;
    const auto peak = [&](int firstLap) {
        return std::ranges::max(std::span(usage).subspan(firstLap, STAGES), {}, &Usage::heapKb).heapKb;
    };
    EXPECT_LE(peak(laps - STAGES), peak(STAGES) * (1 + HEAP_TOLERANCE));
}

INSTANTIATE_TEST_SUITE_P(Endurance, ManyMatchesTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Drawn" : "Headless"; });

}  // namespace
}  // namespace brisken
