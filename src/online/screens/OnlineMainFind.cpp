/*
 * Searches for a rival and plays the reveal that leads into the battle. FindRival sends the
 * request and lets the map's cursor wander; on success SearchCallback starts Fase0, which aims the
 * cursor at the rival's prefecture. The cursor's arrival comes back through PlayFase1, and Fase1
 * brings the two cards together and ends in HandOver, which stores what the battle needs and
 * changes the scene. The APPEAR_RIVAL state and revealStopped guard this chain, so that a broken
 * reveal goes no further.
 */
#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "data/PrefsAccess.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "frame/AudioManager.h"
#include "online/client/OnlineUserData.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineAccessDialog.h"
#include "online/screens/OnlineAccessFailedDialog.h"
#include "online/screens/OnlineJapan.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlineUser.h"
#include "online/screens/Scene_Online.h"
#include "promotion/AdManager.h"

namespace brisken {
namespace {

constexpr float MIN_SEARCH_TIME = 2;  // the search panel stays up at least this long
constexpr float RIVAL_CARD_START_X = -900;
constexpr float CLEAR_TIME = 0.4f;
constexpr Vec2 BUTTON_GROUP_AWAY{0, -300};
constexpr float PROFILE_BUTTON_AWAY = -500, PLATE_AWAY = -1000, HELP_BUTTON_AWAY = -500, REWARD_BUTTON_AWAY = 200;
constexpr float MY_CARD_ENTRY_X = 800;
constexpr Vec2 PEN_ANCHOR_VS{-230, 0};
constexpr float SLAM_X = 10, SLAM_TIME = 0.3f;
constexpr float DRIFT_X = 20, DRIFT_TIME = 10;
constexpr float VS_START_SCALE = 5, VS_TIME = 0.35f, VS_TURN = 720;

void MoveX(Node node, float x, float time, Ease ease) {
    if (node) Tween::MoveTo(node, {X = x, TIME = time, IS_LOCAL = true, EASE_TYPE = ease});
}

// The goal is counted from where the node stands at the call, so the buttons need no fixed
// positions here.
void MoveXBy(Node node, float by) {
    if (node)
        Tween::MoveTo(
            node, {X = node.LocalPosition().x + by, TIME = CLEAR_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
}

void SetLocalX(Node node, float x) {
    Vec3 at = node.LocalPosition();
    at.x = x;
    node.SetLocalPosition(at);
}

std::string TitleOf(const OnlineUserData& data) {
    return OnlineUser::TitleText(data.achieve1, data.achieve2, data.achieveLink, data.win);
}

}  // namespace

void OnlineMain::FindRival() {
    const Ref<ZedovNetwork> network = ZedovNetwork::Instance();
    if (network->GetAccessFlg() || StateType == STATE_TYPE::APPEAR_RIVAL) return;
    japan->randomMode = true;
    japan->PrepareZoom();
    network->CallFindRival({this, &OnlineMain::SearchCallback});
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->BgmStop();
    audio->BgmPlay(Bgm::ONLINE_SEARCH, true, 0, GameDataParams::BGM_VOLUME);
    // Fase0 measures its minimum wait from here, not from the moment the answer arrives.
    matchingStartTime = static_cast<float>(Time::Elapsed());
    sceneOnline->accessDialog->Show(true);
}

void OnlineMain::SearchCallback(ReturnData data) {
    // A failed search undoes what FindRival began: the panel, the wandering cursor, the music and
    // the state, so that the buttons act again. No battle has been counted yet.
    if (data.result != ReturnData::RESULT::SUCCESS) {
        sceneOnline->accessDialog->Hide();
        sceneOnline->accessFailedDialog->Show(OnlineAccessFailedDialog::FAILED_TYPE::NONE);
        japan->DefaultPos();
        const Ref<AudioManager> audio = AudioManager::Instance();
        audio->BgmStop();
        audio->BgmPlay(Bgm::ONLINE_MENU, true, 0, GameDataParams::BGM_VOLUME);
        StateType = STATE_TYPE::NONE;
        return;
    }
    // Comes first, since both the rival's card and Fase0 read the scene's copy.
    CopyRecord(true);
    if (rivalUser) {
        rivalUser->node.SetActive(true);
        // The card waits off to the left, already active and filled, until Fase1 brings it in.
        SetLocalX(rivalUser->node, RIVAL_CARD_START_X);
    }
    SetRivalData();
    // Clears what an earlier broken reveal left behind; otherwise PlayFase1 and HandOver would
    // both refuse.
    revealStopped = false;
    fase0Id = StartRoutine(Fase0());
    ClearForReveal();
    // From here on PlayFase1 accepts the cursor's arrival and a pause breaks the reveal.
    StateType = STATE_TYPE::APPEAR_RIVAL;
}

void OnlineMain::ClearForReveal() {
    if (buttonFrame)
        Tween::MoveTo(buttonFrame, {X = BUTTON_GROUP_AWAY.x, Y = BUTTON_GROUP_AWAY.y, TIME = CLEAR_TIME,
                                    IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    MoveXBy(profileBt, PROFILE_BUTTON_AWAY);
    MoveXBy(buttleNum, PLATE_AWAY);
    MoveXBy(helpBt, HELP_BUTTON_AWAY);
    if (rewardBt)
        Tween::MoveTo(rewardBt, {Y = rewardBt.LocalPosition().y + REWARD_BUTTON_AWAY, TIME = CLEAR_TIME,
                                 IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
}

Routine OnlineMain::Fase0() {
    // An answer after 0.5 seconds waits another 1.5; one after 3 seconds goes straight on.
    co_await Until([this] { return Time::Elapsed() - matchingStartTime >= MIN_SEARCH_TIME; });
    sceneOnline->accessDialog->Hide();
    co_await Seconds(0.3f);
    // This routine ends here. The next step waits for the cursor, whose travel time depends on the
    // way it has to go, and not for a fixed time.
    japan->SetAddress(sceneOnline->rivalData->address);
}

void OnlineMain::PlayFase1() {
    if (revealStopped || StateType != STATE_TYPE::APPEAR_RIVAL) return;
    fase1Id = StartRoutine(Fase1());
}

// The waits add up to about 10.8 seconds from the zoom to HandOver. The cards are changed over
// while the fade covers the screen.
Routine OnlineMain::Fase1() {
    japan->Zoom();
    co_await Seconds(1);
    japan->StartTargetEffect();
    co_await Seconds(2);
    japan->StartFadeEffect();
    co_await Seconds(1.5f);

    // The fade outlives the map, covering the screen until the cards are in place.
    if (japan->fadeEffect) japan->fadeEffect->node.SetParent(sceneOnline->node);
    if (japanFrame) japanFrame.SetActive(false);
    co_await Seconds(1);

    const Node my = myUser->node, rival = rivalUser->node;
    if (myUser->lobbyFrame) myUser->lobbyFrame.SetActive(false);
    // The player's card starts from the right, opposite the rival's, so that the two run towards
    // each other.
    SetLocalX(my, MY_CARD_ENTRY_X);
    co_await Seconds(1);

    if (japan->fadeEffect) japan->fadeEffect->Stop();
    AudioManager::Instance()->SePlay(Se::ONLINE_VS);
    if (myUser->frame) myUser->frame.SetActive(true);
    if (myUser->selectPenAnchor) {
        const Node anchor = myUser->selectPenAnchor;
        anchor.SetLocalPosition({PEN_ANCHOR_VS.x, PEN_ANCHOR_VS.y, anchor.LocalPosition().z});
    }
    MoveX(my, SLAM_X, SLAM_TIME, Ease::linear);
    MoveX(rival, -SLAM_X, SLAM_TIME, Ease::linear);
    // The slam has to finish first, because the drift moves the same two nodes.
    co_await Seconds(SLAM_TIME);

    // The cards drift slowly past each other. The drift is set for 10 seconds but HandOver comes
    // after 4, so they do not come to rest before it.
    MoveX(my, -DRIFT_X, DRIFT_TIME, Ease::easeOutQuad);
    MoveX(rival, DRIFT_X, DRIFT_TIME, Ease::easeOutQuad);
    co_await Seconds(1.5f);

    if (vs) {
        vs.SetActive(true);
        vs.SetLocalScale({VS_START_SCALE, VS_START_SCALE, vs.LocalScale().z});
        // Shrinking and turning share one duration, so both end together.
        Tween::ScaleTo(
            vs, {SCALE = Vec3{1, 1, vs.LocalScale().z}, TIME = VS_TIME, IS_LOCAL = true, EASE_TYPE = Ease::linear});
        Tween::RotateBy(vs, {Z = VS_TURN, TIME = VS_TIME, IS_LOCAL = true, EASE_TYPE = Ease::linear});
    }
    co_await Seconds(2.5f);
    HandOver();
}

void OnlineMain::HandOver() {
    if (revealStopped) return;
    const OnlineUserData& me = *sceneOnline->myData;
    const OnlineUserData& rival = *sceneOnline->rivalData;
    // The next Show of the lobby reads this as a return from battle and uploads the result.
    Prefs::SetInt(DEFINE_BATTLE, 1);
    Prefs::SetInt(DEFINE_BATTLE_RESULT, 0);
    Prefs::SetInt(DEFINE_BATTLE_AI, rival.tactics);
    GameSaveData::SetCpuTactics(rival.tactics, GameSaveData::MainGameMode::MAX, true);
    // The battle is counted only here, so a failed search or a broken reveal costs none of the
    // day's battles.
    PlusDayBattleNum();
    sceneOnline->ToBattle();
    Prefs::SetString(PREF_MY_NAME, me.name);
    Prefs::SetString(PREF_RIVAL_NAME, rival.name);
    // The titles are stored as finished text, not as numbers.
    Prefs::SetString(PREF_MY_ACHIEVE, TitleOf(me));
    Prefs::SetString(PREF_RIVAL_ACHIEVE, TitleOf(rival));
    Prefs::Save();
    if (const Ref<AdManager> ads = AdManager::Instance()) ads->ShowBanner(AdManager::BANNER_POS::BOTTOM, false);
}

// A pause during the reveal breaks it: the disconnect dialog stops the clock and leads to the title, and the reveal
// that it stops must neither hand over nor count the battle once the clock runs again.
void OnlineMain::OnApplicationPause(bool paused) {
    // Acts on the return from the pause, not on its start. Once stopped, a further pause does not
    // open the dialog again.
    if (paused || StateType != STATE_TYPE::APPEAR_RIVAL || revealStopped) return;
    // Stopping the routines alone would not do: the flag also keeps a late arrival of the cursor
    // from starting Fase1.
    revealStopped = true;
    StopRoutine(fase0Id);
    StopRoutine(fase1Id);
    // The cursor steps a frame at a time, stopped clock or not: it stays where the reveal left it, under the dialog.
    if (japan) {
        japan->randomMode = false;
        japan->MoveXFlg = japan->MoveYFlg = false;
    }
    sceneOnline->accessFailedDialog->Show(OnlineAccessFailedDialog::FAILED_TYPE::DISCONNECT);
}

}  // namespace brisken
