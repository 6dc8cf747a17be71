/*
 * Turns a press of the start button into a message, a reload of the screen or the player's next
 * match. For a match, SetUpMatch finds the opponent in tournamentUserList, so the bracket walk has
 * to run first, and it leaves the mode, opponent, desk and CPU settings in GameSaveData. The
 * hand-over then goes through the start production, the loading panel and StartCallBack to the
 * main game scene. The debug buttons instead change the saved tournament and reload this screen.
 */
#include <fmt/format.h>

#include "data/PrefsAccess.h"
#include "devtools/DebugManager.h"
#include "engine/core/Log.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "menus/MenuFlow.h"
#include "online/client/ZedovNetwork.h"
#include "tournament/BattleStartProduction.h"
#include "tournament/Scene_Tournament.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

using GameSaveData::CpuStrength;
using GameSaveData::CURRENT_LEVEL;
using GameSaveData::PLAYERS_OWN;
using GameSaveData::TournamentType;

constexpr int FINAL_ROUND = Scene_Tournament::ROUND_NUM - 1;
constexpr int ONE_SET = 1;

// Above each bound, in order, the stronger CPU; a ratio that is not a number passes none.
struct LevelRow {
    int desks[2];  // by the alternating flag; equal where the level has one desk
    bool alternates;
    float strongBound, commonBound;
    CpuStrength strong, common, weak;
};

constexpr LevelRow LEVEL_ROWS[] = {
    {{1, 0}, true, 0.8f, 0.5f, CpuStrength::STRONG, CpuStrength::COMMON, CpuStrength::WEAK},
    {{2, 2}, false, 0.7f, 0.3f, CpuStrength::STRONG, CpuStrength::COMMON, CpuStrength::WEAK},
    {{3, 4}, true, 0.7f, 0.3f, CpuStrength::VERY_STRONG, CpuStrength::STRONG, CpuStrength::COMMON},
};

// A level outside the table gets row 0, which keeps the index in bounds.
const LevelRow& RowOf(TournamentType type) {
    const int level = static_cast<int>(type);
    return LEVEL_ROWS[level >= 0 && level < std::ssize(LEVEL_ROWS) ? level : 0];
}

bool IsDebugOn() {
    const Ref<DebugManager> debug = DebugManager::Instance();
    return debug && debug->IsDebug();
}

}  // namespace

void Scene_Tournament::ClickStartBtn() {
    if (!TakesPress(IsActive()) || isEndScene) return;
    switch (startBtnType) {
        case StartBtnType::LOSE: ShowMessageNewTournament(); break;
        case StartBtnType::VICTORY: ShowMessageNextTournament(); break;
        case StartBtnType::NEXT_TOURNAMENT:
        case StartBtnType::NEW_TOURNAMENT:
            // Set before the scene change, so a second press during the fade is turned away at the
            // top.
            isEndScene = true;
            if (touchBlockObj) touchBlockObj.SetActive(true);
            SceneManager::Instance()->NextScene(SceneType::TOURNAMENT, LoadingManager::FADE_TYPE::OUT);
            break;
        case StartBtnType::START_GAME:
        case StartBtnType::RESUME_GAME: SetUpMatch(); break;
        default: break;
    }
    PlayButtonSound();
}

void Scene_Tournament::SetUpMatch() {
    const int round = GameSaveData::GetTournamentBattleNum(CURRENT_LEVEL);
    const int ownSlot = GameSaveData::GetTournamentPtNo(CURRENT_LEVEL);
    // The walk must already have added the winners' row for this round. Each early return here
    // comes before isEndScene is set, so the button stays usable.
    if (round < 0 || round > FINAL_ROUND || round + 1 >= std::ssize(tournamentUserList)) return;
    const int bench = GameSaveData::ConvertPtNoToBenchNo(PLAYERS_OWN, PLAYERS_OWN, CURRENT_LEVEL);
    // Halving the slot once per round gives the player's index among that round's entrants; the
    // opponent is the other one of the pair. Slot 5 in round 1 has position 2, and with bench 0
    // the opponent is at 3, the winner of slots 6 and 7. Position 3 with bench 1 leads to 2.
    const int position = ownSlot >> round;
    const std::vector<int>& entrants = tournamentUserList[round];
    const int opponentAt = position - 2 * bench + 1;
    if (opponentAt < 0 || opponentAt >= std::ssize(entrants) || entrants[opponentAt] < 0) return;
    const int opponent = entrants[opponentAt];

    isEndScene = true;
    if (touchBlockObj) touchBlockObj.SetActive(true);
    GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::TOURNAMENT);
    GameSaveData::SetMainGameSetSetting(ONE_SET);
    GameSaveData::SetTournamentBenchNo(bench);
    GameSaveData::SetTournamentNextCpuNo(opponent);
    winningPercentage = GameSaveData::GetTournamentUserWinPercentage(opponent);

    const LevelRow& row = RowOf(showTounamentType);
    const int flag = Prefs::GetIntInRange(PREF_TOURNAMENT_SELECT_STAGE, 0, 1);
    // One flag serves every level. At level 0 a flag of 0 picks desk 1 and turns to 1, so the next
    // match there gets desk 0; at level 1 the desk is 2 either way and the flag is left alone.
    GameSaveData::SetSelectDeskNo(row.desks[flag]);
    if (row.alternates) Prefs::SetInt(PREF_TOURNAMENT_SELECT_STAGE, flag == 0 ? 1 : 0);
    // A ratio equal to a bound reaches it. A ratio of 0.75 gives COMMON at level 0, STRONG at
    // level 1 and VERY_STRONG at level 2.
    const CpuStrength strength = winningPercentage >= row.strongBound   ? row.strong
                                 : winningPercentage >= row.commonBound ? row.common
                                                                        : row.weak;
    GameSaveData::SetCpuStrength(strength);
    GameSaveData::SetCpuTactics(GameSaveData::GetTournamentUserTactics(opponent));

    const int match = GameSaveData::ConvertPtNoToBattleNo(PLAYERS_OWN, round, CURRENT_LEVEL);
    // Names are handed over in bench order, so the player's comes second on bench 1.
    const int first = bench == 1 ? opponent : ownSlot, second = bench == 1 ? ownSlot : opponent;
    if (battleStartProduction) {
        battleStartProduction->Play(round + 1, match + 1, GameSaveData::GetTournamentUserName(first),
                                    GameSaveData::GetTournamentUserName(second), bench, 0,
                                    {this, &Scene_Tournament::FinishBattleStartProduction});
    } else {
        FinishBattleStartProduction();
    }
}

void Scene_Tournament::FinishBattleStartProduction() {
    menu::ShowLoadingPanel({this, &Scene_Tournament::StartCallBack}, true);
}

void Scene_Tournament::StartCallBack() {
    menu::LeaveLoadingPanel(node, SceneType::MAIN_GAME);
}

void Scene_Tournament::ClickDebugBtn() {
    if (!IsDebugOn() || !TakesPress(IsActive())) return;
    for (const Node& button : debugBtnList) button.SetActive(!button.IsActiveSelf());
    PlayButtonSound();
}

// A false return means that the handler must leave the save alone; on true the debug buttons are
// already hidden.
bool Scene_Tournament::TakesDebugPress() {
    if (!IsDebugOn() || !TakesPress(IsActive())) return false;
    for (const Node& button : debugBtnList) button.SetActive(false);
    return true;
}

void Scene_Tournament::ReloadAfterDebug() {
    SceneManager::Instance()->NextScene(SceneType::TOURNAMENT, LoadingManager::FADE_TYPE::OUT);
    PlayButtonSound();
}

void Scene_Tournament::ClickDebugNowDataClearBtn() {
    if (!TakesDebugPress()) return;
    GameSaveData::ResetTournamentData(showTounamentType);
    ReloadAfterDebug();
}

void Scene_Tournament::ClickDebugAllDataClearBtn() {
    if (!TakesDebugPress()) return;
    GameSaveData::ResetTournamentData(TournamentType::MAX);
    ReloadAfterDebug();
}

// Moves the opening day, not the clock: with num at 1 an opening on the 10th becomes the 9th, so
// one more day counts as elapsed.
void Scene_Tournament::ClickDebugNextDayBtn(int num) {
    if (!TakesDebugPress()) return;
    const DateTime before = GameSaveData::GetTournamentOpenDay();
    const DateTime after = before.AddDays(-num);
    GameSaveData::SetTournamentOpenDay(after);
    Log::Info(fmt::format("{}から{}に変更", before.Format("yyyy-MM-dd"), after.Format("yyyy-MM-dd")));
    ReloadAfterDebug();
}

void Scene_Tournament::ClickDebugWinBtn() {
    if (!TakesDebugPress()) return;
    GameSaveData::SetTournamentBattleResult(MAX_SETTING_POINTS, 0);
    ReloadAfterDebug();
}

// Writes an 11 to 0 result for each round from the current one to the final; from round 1 that is
// rounds 1 and 2. The walk after the reload turns them into the title.
void Scene_Tournament::ClickDebugVictoryBtn() {
    if (!TakesDebugPress()) return;
    for (int round = GameSaveData::GetTournamentBattleNum(CURRENT_LEVEL); round <= FINAL_ROUND; ++round)
        GameSaveData::SetTournamentBattleResult(MAX_SETTING_POINTS, 0, round);
    ReloadAfterDebug();
}

void Scene_Tournament::ClickDebugLoseBtn() {
    if (!TakesDebugPress()) return;
    GameSaveData::SetTournamentBattleResult(0, MAX_SETTING_POINTS);
    ReloadAfterDebug();
}

}  // namespace brisken
