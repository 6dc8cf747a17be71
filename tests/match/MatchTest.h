#pragma once

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "frame/SceneManager.h"
#include "match/LayoutManager.h"
#include "online/client/UserData.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "rally/MainRacketManager.h"
#include "rally/ball/MainBall.h"
#include "support/GameTest.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {

// Enters matches through their stored settings and awards points by hand. The player keeps the serve throughout, so
// no shuttle flies and the score is the test's alone.
class MatchTest : public GameTest {
protected:
    using Mode = GameSaveData::MainGameMode;

    void SetUp() override {
        GameTest::SetUp();
        // The title's gifts are out of the way before any points are counted.
        StepSeconds(10);
        GameSaveData::SetHavePoint(0);
    }

    void Enter(Mode mode, int people = 1, int games = 1, int pointOption = 0) {
        GameSaveData::SetSelectMainGameMode(mode);
        GameSaveData::SetMemberNum(2);
        GameSaveData::SetPlayerNum(people);
        GameSaveData::SetCpuNum(2 - people);
        GameSaveData::SetMainGameSetSetting(games);
        GameSaveData::SetGamePoint(GameDataParams::GAME_POINT[pointOption]);
        GameSaveData::SetMaxPoint(GameDataParams::MAX_SCORE[pointOption]);
        SceneManager::Instance()->NextScene(SceneType::MAIN_GAME);
        driver->WaitForScene("MAIN_GAME");
    }

    // The player is in slot 0 and meets slot 1.
    static void StoreTournament(const UserData& opponent) {
        UserData player;
        player.userName = "ひなた";
        GameSaveData::SetTournamentPtNo(0);
        GameSaveData::SetTournamentUserData(0, player);
        GameSaveData::SetTournamentUserData(1, opponent);
        GameSaveData::SetTournamentNextCpuNo(1);
    }

    void WaitForServe() {
        driver->WaitUntil([] { return !CAC::MGM()->IsWait() && !CAC::MGM()->IsPointCnt(); });
    }

    // Sets the score and awards one more point.
    void Award(int racketNo, std::array<int, 2> before) {
        WaitForServe();
        CAC::MGM()->ArrayPoint() = before;
        CAC::LM()->RefreshScore();
        CAC::LM()->AddPoint(racketNo);
    }

    void AwardGame(int racketNo) {
        std::array<int, 2> before{1, 1};
        before[racketNo] = GameSaveData::GetGamePoint() - 1;
        Award(racketNo, before);
    }

    void WaitForResult() {
        driver->WaitUntil([] { return CAC::LM()->IsShowResult(); });
    }
};

}  // namespace brisken
