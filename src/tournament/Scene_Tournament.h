#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/GameSaveData.h"
#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "frame/LayerClose.h"
#include "online/client/ReturnData.h"
#include "online/client/UserData.h"

namespace brisken {

class BattleStartProduction;
class LoseProduction;
class OpenProduction;
class ParticleSystem;
class SimpleDialogBase;
class Text;
class TournamentLine;
class TournamentRewardDialog;
class TournamentUser;
class TournamentUserData;
class UiSlicedController;
class UiSpriteController;
class VictoryProduction;

// The tournament's bracket screen: the headline of the level on show, eight name plates, the lines of the seven
// matches and the start button that plays the player's next match. The screen object stays between visits.
//   Scene_Tournament.cpp       entry, the calendar decision on the rival search's answer, resume, headline, buttons
//   Scene_TournamentWalk.cpp   walking the bracket: results, simulated matches, elimination, championship, messages
//   Scene_TournamentMatch.cpp  the start button, the player's match set-up and hand-over, the debug buttons
//   Scene_TournamentDraw.cpp   drawing a new bracket, the opening talk and the name roulette
class Scene_Tournament : public Component {
public:
    using TournamentType = GameSaveData::TournamentType;

    struct TournamentPtUserData {
        UserData userData;
        int rank = 0;  // 1: paired with an earlier entrant of the same prefecture
    };

    struct TournamentLineList {
        std::vector<Ref<TournamentLine>> line;
    };

    enum class StartBtnType { START_GAME, LOSE, VICTORY, RESUME_GAME, NEXT_TOURNAMENT, NEW_TOURNAMENT, MAX };

    static constexpr int USER_NUM = 8;
    static constexpr int ROUND_NUM = 3;
    static constexpr const char* PREF_USER_RANK = "PREF_USER_RANK";  // + slot, no separator
    static constexpr const char* PREF_TOURNAMENT_SELECT_STAGE = "PREF_TOURNAMENT_SELECT_STAGE";
    static constexpr const char* PREF_TOURNAMENT_PT_NO = "PREF_TOURNAMENT_PT_NO";

    // Set by the opening production when the player accepts a cycle's first tournament; the next enable takes it.
    static inline bool startPrefecturalCompe = false;

    bool isEndScene = false;
    Node touchBlockObj;
    Ref<UiSlicedController> headlineBack;  // its picture follows the level
    Ref<UiSlicedController> headLineBack;  // its width follows the name's length
    float headLineBackWidth = 0;
    Node headLineBall;
    Vec3 headLineBallDefPos;
    Ref<Text> headLineText;  // the productions take the tournament's name from it
    std::array<TournamentPtUserData, USER_NUM> tournamentPtUserDataList;
    bool init = false;
    bool isShowStartNavigater = true;
    bool isStartRoulette = true;
    bool isPlayOpenProduction = false;
    int myUserPtNo = 0;  // 8 when the player is out
    int winUserNo = 0;
    bool isShowMessageNewTournament = false;
    bool isShowMessageNextTournament = false;
    bool isAlreadyFinishNextTournament = false;
    TournamentType showTounamentType = TournamentType::PREFECTURAL_COMPE;
    std::array<Ref<TournamentUserData>, USER_NUM> userData;  // by slot
    std::vector<TournamentLineList> tournamentLineList;      // by round: four, two and one matches
    float tournamentLineAnimaDelay = 0;
    std::vector<std::vector<int>> tournamentUserList;  // [0] the slots in bracket order, [r + 1] round r's winners
    static constexpr int MAX_SETTING_POINTS = 11;
    std::array<int, 2> settingPoints{};
    std::vector<std::string> userNameList;  // the names still spinning, and their slots
    std::vector<int> userNoList;
    Ref<TournamentUser> userDetailsDialog;
    float winningPercentage = 0;
    Ref<TournamentRewardDialog> tournamentRewardDialog;
    StartBtnType startBtnType = StartBtnType::MAX;
    Ref<Text> startBtnText;
    Ref<OpenProduction> openProduction;
    Ref<ParticleSystem> victoryTextEffect;
    Ref<VictoryProduction> victoryProduction;
    Ref<BattleStartProduction> battleStartProduction;
    Ref<LoseProduction> loseProduction;
    Node navigatorAnchor;
    Ref<UiSpriteController> navigatorBack;
    Node tapHint;  // up while the navigator waits for a tap
    Ref<SimpleDialogBase> helpDialog;
    Color colorTemp;
    std::vector<Node> debugBtnList;

    static int TournamentPtNo();

    // Scene_Tournament.cpp
    void OnEnable() override;
    void OpenLayer();
    void LayerEnd(LayerCloseType closeType);
    void ReturnScene();
    bool IsActive();
    bool IsButtonActive() { return IsActive(); }
    void Init();
    void FindRivalCompetition();
    void Resume();
    void ShowTouenamentName();
    static std::string CheckTournamentName(TournamentType type);
    void StartBattleResultAnimation();
    float Fade(Ref<UiSpriteController> sprite, float alpha, float time);
    void ClickReturnBtn();
    void ClickUserBtn(int no);
    void ClickRewardBtn();
    void ClickHelpBtn();

    // Scene_TournamentWalk.cpp
    void UpdateTouenamentData();
    void Battlefield();
    void CheckShowStartBtn();
    void ShowMessageNewTournament();
    void ShowMessageNextTournament();
    Routine ShowNavigatorQuoteWinRoutine(float delay);
    Routine PlayVictoryTextEffectRoutine(float delay);

    // Scene_TournamentMatch.cpp
    void ClickStartBtn();
    void FinishBattleStartProduction();
    void StartCallBack();
    void ClickDebugBtn();
    void ClickDebugNowDataClearBtn();
    void ClickDebugAllDataClearBtn();
    void ClickDebugNextDayBtn(int num);
    void ClickDebugWinBtn();
    void ClickDebugVictoryBtn();
    void ClickDebugLoseBtn();

    // Scene_TournamentDraw.cpp
    bool InitTournamentData();
    bool CheckCanSelectedUser(int no, const std::array<int, USER_NUM>& list, int nowIndex) const;
    template <class T>
    static std::vector<T> Shuffle(std::vector<T> array);
    Routine ShowDescOpenTournamentRoutine(bool showNavigator);
    Routine CheckStopUserNameRouletteRoutine();
    void OnStopRouletteUserName(std::string stopUserName);

    // The rival search's answer, in two steps: the entrants that the search found for `searched` go into slots 1
    // to 7 with the player in slot 0, and the calendar moves by the day of `clock`, the search's own.
    void StoreEntrants(TournamentType searched);
    void TakeCalendarDecision(DateTime clock);
    // The walk's part when the player has just won the final of `level`: counts, rackets and points, once.
    void TakeChampionship(TournamentType level);

private:
    void SetUpMatch();
    bool TakesDebugPress();
    void ReloadAfterDebug();
    void OnFindRivalCompetition(ReturnData data);
    void OpenFailureDialog();
    void ClickFailureTitle();
    void ClickFailureRetry();

    bool isRequestFailureShown = false;  // this request's later answers are ignored
};

// Fisher-Yates: each order equally likely.
template <class T>
std::vector<T> Scene_Tournament::Shuffle(std::vector<T> array) {
    for (int k = static_cast<int>(array.size()) - 1; k >= 1; --k) std::swap(array[Random::Range(0, k + 1)], array[k]);
    return array;
}

}  // namespace brisken
