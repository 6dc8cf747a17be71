#pragma once

#include "engine/scene/Component.h"
#include "online/client/ReturnData.h"
#include "online/screens/OnlineBattlePrefs.h"
#include "online/screens/OnlineFlags.h"

namespace brisken {

class OnlineJapan;
class OnlineUser;
class Scene_Online;
class Text;

// The lobby: the player's card, the map of Japan and the buttons to search a rival, open the rankings, edit the
// profile and leave. It logs the player in when it is the visit's first page, uploads a rival battle's outcome on the
// way back from it, keeps the day's count of battles, and plays the rival search and its reveal.
class OnlineMain : public Component {
public:
    enum class STATE_TYPE {
        NONE,          // idle: the buttons act
        WIN_CHECK,     // the visit's first login
        BATTLE_END,    // the login and the upload after a battle
        POINT_DIALOG,  // the extra battle's dialog is open
        FIND_RIVAL,
        APPEAR_RIVAL,  // the reveal, until the scene changes
        TITLE,
        RANKING,
        PROFILE,
    };

    static constexpr const char* DEFINE_BATTLE = OnlineFlags::DEFINE_BATTLE;
    static constexpr const char* DEFINE_BATTLE_RESULT = OnlineBattlePrefs::BATTLE_RESULT;
    static constexpr char DEFINE_BATTLE_AI[] = "DEFINE_BATTLE_AI";
    // The player's wins, losses and draws as the outcome dialog last saw them.
    static constexpr char DEFINE_BEFORE_WIN[] = "DEFINE_BEFORE_WIN";
    static constexpr char DEFINE_BEFORE_LOSE[] = "DEFINE_BEFORE_LOSE";
    static constexpr char DEFINE_BEFORE_DRAW[] = "DEFINE_BEFORE_DRAW";
    static constexpr const char* PREF_MY_NAME = OnlineBattlePrefs::MY_NAME;
    static constexpr const char* PREF_RIVAL_NAME = OnlineBattlePrefs::RIVAL_NAME;
    static constexpr const char* PREF_MY_ACHIEVE = OnlineBattlePrefs::MY_ACHIEVE;
    static constexpr const char* PREF_RIVAL_ACHIEVE = OnlineBattlePrefs::RIVAL_ACHIEVE;
    // Followed by the backend's day, "yyyy/MM/dd": the battles started that day. Old days' keys stay.
    static constexpr char DEFINE_BATTLE_NUM[] = "DEFINE_BATTLE_NUM_";

    int DailyBattleNum = 5;
    float matchingStartTime = 0;  // game time at which the search started
    STATE_TYPE StateType = STATE_TYPE::NONE;
    Ref<Scene_Online> sceneOnline;
    Node Frame;  // the page is visible while it is active
    Ref<OnlineUser> myUser, rivalUser;
    Node vs;
    Ref<OnlineJapan> japan;
    // The groups that slide in and out; they rest at (0, 0).
    Node japanFrame, rivalUserFrame, myUserFrame, buttonFrame;
    Ref<Text> remainingText;
    Node profileBt, newAchieveIcon, buttleNum, helpBt, rewardBt;
    bool checkAchieveFlg = false;  // the full title check of this visit has run

    void Show();
    void Hide(float time);
    bool IsActive() const;
    // The reveal is playing.
    bool IsEndFindRival() const;
    void Login();

    void ClickReturn();
    void ClickFind();
    void ClickRanking();
    void ClickProfile();

    // The day's count, by the backend's clock.
    bool CheckDayBattle() const;
    int GetDayBattleNum() const;
    void PlusDayBattleNum();
    void MinusDayBattleNum();
    // The line of the day's remaining battles, as the count now stands.
    void RefreshRemaining();

    // Fill the two cards from the scene's records.
    void SetMyData();
    void SetRivalData();

    // The search and the reveal: OnlineMainFind.cpp.
    void FindRival();
    // The map's cursor has reached the rival's prefecture.
    void PlayFase1();

    // Opens the titles that the player's record has earned: OnlineMainAchieve.cpp. With firstFlg, as the profile
    // page asks before sign-up, it leaves out the profile's titles and does not count as this visit's check.
    void CheckAchieve(bool firstFlg);

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

private:
    void Deactivate();
    void SlideIn(float delay);
    void ShowNewAchieveMark();
    void FirstHelp();
    void GrantReachedRewards();
    void CopyRecord(bool rival);
    void LoginCallback(ReturnData data);
    void ResultCallback(ReturnData data);
    void SearchCallback(ReturnData data);
    Routine Fase0();
    Routine Fase1();
    void ClearForReveal();
    void HandOver();

    // Set by the disconnect dialog: the reveal hands over nothing and counts no battle.
    bool revealStopped = false;
    RoutineId fase0Id{}, fase1Id{};
};

}  // namespace brisken
