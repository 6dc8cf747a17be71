#pragma once

#include <ostream>
#include <string>

#include <fmt/core.h>

#include "data/GameSaveData.h"
#include "driver/Driver.h"
#include "driver/ScreenReader.h"
#include "engine/storage/Prefs.h"
#include "frame/SceneManager.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineAccessDialog.h"
#include "tournament/TournamentRewardDialog.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {

// The event menu, past the ad that it may show first.
inline void ToEventMenu(Driver& driver) {
    driver.Run("tap ClickEventButton\nuntil scene EVENT_SELECT\nwait 1");
    if (screen_reader::FindButton("ClickClose")) driver.Tap("ClickClose");
}

// A player who has had the first gift and read every help, registered on the embedded backend through the online
// lobby, back at the title. Before the first frame.
inline void SignUpByTouch(Driver& driver) {
    for (const char* key :
         {"PREF_YOYAKU_POINT_PRESENT", "DEFINE_FIRST_HELP_TITLE", "DEFINE_FIRST_HELP_RACKETSELECT",
          "DEFINE_FIRST_HELP_AREASELECT", "MAIN_GAME_TUTORIAL", "DEFINE_FIRST_HELP_PROFILE", "DEFINE_FIRST_HELP_MAIN"})
        Prefs::SetInt(key, 1);
    driver.DismissPopups();
    ToEventMenu(driver);
    driver.Run(
        "tap ClickEventBtn(0)\nuntil scene ONLINE_BATTLE\ntap ClickEntry\nwait 0.5\ntap ClickOk\n"
        "until text \"対戦相手を探す\" 20\nwait 1.5\nback\nuntil scene TITLE\ndismiss");
}

// From the title through the event menu to the bracket, as it stands once the search has answered.
inline void EnterTournament(Driver& driver) {
    ToEventMenu(driver);
    driver.Run("tap ClickEventBtn(1)\nuntil scene TOURNAMENT");
    driver.WaitUntil(
        [] {
            const Ref<OnlineAccessDialog> busy = FindByType<OnlineAccessDialog>();
            return !busy || !busy->IsShow();
        },
        10, "the busy panel to close");
    driver.Run("wait 1");
}

// From the bracket's start button into a match, past whatever production or message it opens with.
inline void IntoATournamentMatch(Driver& driver) {
    const auto isInMatch = [] { return SceneManager::Instance()->CheckNowScene(SceneType::MAIN_GAME); };
    for (int tries = 0; tries < 30 && !isInMatch(); ++tries) {
        if (screen_reader::FindButton("ClickStart")) {
            driver.Run("tap ClickStart\nwait 2");  // the loading panel's
        } else if (screen_reader::FindButton("ClickStartBtn")) {
            driver.Run("tap ClickStartBtn\nwait 2");
        } else if (screen_reader::FindButton("ClickClose")) {
            driver.Run("tap ClickClose\nwait 1");
        } else {
            driver.Run("tap 375 300\nwait 2");  // a production, the navigator or a message takes a tap anywhere
        }
    }
    driver.Run("until scene MAIN_GAME 30");
    if (GameSaveData::GetSelectMainGameMode() != GameSaveData::MainGameMode::TOURNAMENT)
        throw DriveError("not a tournament match");
}

// A registered player's first visit to the bracket on a tournament's first day: its production, and the tap that
// joins the tournament.
inline void JoinTodaysTournament(Driver& driver) {
    EnterTournament(driver);
    driver.Run("wait 5\ntap 375 300\nuntil pref TOURNAMENT_PT 1 10\nwait 3\ntap 375 300\nwait 8");
}

// Past the productions, messages and dialogs that the bracket may show, which take taps anywhere, out to the title.
inline void LeaveTheBracket(Driver& driver) {
    const auto isLeaving = [] { return SceneManager::Instance()->CheckNextScene(SceneType::EVENT_SELECT); };
    for (int taps = 0; taps < 20 && !isLeaving(); ++taps) {
        if (screen_reader::ShowsText("今すぐ評価")) {
            driver.Run("tap \"あとで\"\nwait 1");
        } else if (screen_reader::FindButton("ClickClose")) {
            driver.Run("tap ClickClose\nwait 1");
        } else if (screen_reader::FindButton("ClickReturnBtn")) {
            driver.Run("tap ClickReturnBtn\nwait 1");
        } else {
            driver.Run("tap 375 300\nwait 1");
        }
    }
    driver.Run("home");
}

// The player, in slot 0 of `level` on that level's day, has won the first two rounds, which the bracket has shown,
// and the final, which it has not: the walk on the way back to the bracket finds the championship.
inline void SeatTheFinal(GameSaveData::TournamentType level) {
    using namespace GameSaveData;
    ResetTournamentData(TournamentType::MAX);
    SetTournamentOpenDay(ZedovNetwork::Instance()->GetClock().AddDays(-static_cast<int>(level)), false);
    SetNowTournamentType(level, false);
    SetTournamentPt(true, false);
    for (int n = 0; n < 8; ++n) {
        UserData user;
        user.userName = "entrant" + std::to_string(n);
        user.battleWin = user.battleLose = 5;
        SetTournamentUserData(n, user);
    }
    SetTournamentPtNo(0, level, false);
    SetLoadTournamentOpponent(true, level, false);
    // Side 0 wins every match: the player, in slot 0, always sits there.
    for (int round = 0; round < 3; ++round) {
        for (int match = 0; match < 4 >> round; ++match) {
            SetTournamentBattleResult(11, 5, round, match, level, false, false);
            SetTournamentBattled(round < 2, round, match, level, false);
        }
    }
    SetTournamentBattleNum(2, level, false);
}

// A championship, as it stands before and after its payment.
constexpr int TITLE_START_POINTS = 500, TITLES_BEFORE = 4;  // the fifth national title unlocks racket 50
constexpr int FIFTH_TITLE_RACKET = 50;

struct Championship {
    using TournamentType = GameSaveData::TournamentType;

    int points, titles;
    bool isShown, hasRacket;
    bool operator==(const Championship&) const = default;

    static Championship Read(TournamentType level) {
        return {GameSaveData::GetHavePoint(), GameSaveData::GetTournamentVictoryNum(level),
                GameSaveData::IsTournamentBattled(2, 0, level), GameSaveData::IsUnlockRacket(FIFTH_TITLE_RACKET)};
    }
    static Championship Before() { return {TITLE_START_POINTS, TITLES_BEFORE, false, false}; }
    static Championship After(TournamentType level) {
        return {TITLE_START_POINTS + TournamentRewardDialog::RewardPoint(level), TITLES_BEFORE + 1, true,
                level == TournamentType::NATIONAL_COMPE};
    }
};

inline void PrintTo(const Championship& c, std::ostream* out) {
    *out << fmt::format("{} P, {} titles, shown {}, racket {}", c.points, c.titles, c.isShown, c.hasRacket);
}

// The final seated as above, with four titles of that level before it and the points of Championship::Before().
inline void SeatTheFinalForATitle(GameSaveData::TournamentType level) {
    SeatTheFinal(level);
    GameSaveData::SetTournamentVictoryNum(TITLES_BEFORE, level, false);
    GameSaveData::SetUnlockRacket(FIFTH_TITLE_RACKET, false, false);
    GameSaveData::SetHavePoint(TITLE_START_POINTS, false);
}

}  // namespace brisken
