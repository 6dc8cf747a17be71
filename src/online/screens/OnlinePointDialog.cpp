/*
 * Runs the panel that sells one more battle for held points. Show and Hide switch the backdrop at
 * once and leave the panel itself to a delayed call, ShowInvoke or HideInvoke; each cancels the
 * other's pending call, so the latest request wins. Buying takes the points, frees a battle and
 * starts the search, while too few points lead to a question about earning more. A video watched
 * with success adds the price of one battle.
 */
#include "online/screens/OnlinePointDialog.h"

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/SceneManager.h"
#include "match/PointGetManager.h"
#include "match/PointGetProduction.h"
#include "online/screens/OnlineMain.h"
#include "promotion/AdManager.h"

namespace brisken {
namespace {

constexpr float OPEN_DELAY = 0.1f;
constexpr float SCALE_TIME = 0.2f;
// Longer than SCALE_TIME, so that the panel has finished shrinking before HideInvoke switches it
// off.
constexpr float CLOSE_DELAY = 0.3f;

}  // namespace

void OnlinePointDialog::OnStart() {
    dialog.SetActive(false);
    Frame.SetActive(false);
}

void OnlinePointDialog::Show() {
    // A panel still closing from an earlier Hide must not vanish under the new one.
    CancelCall({this, &OnlinePointDialog::HideInvoke});
    Frame.SetActive(true);
    pointText->SetText(std::to_string(GameSaveData::GetHavePoint()));
    CallAfter(OPEN_DELAY, {this, &OnlinePointDialog::ShowInvoke});
}

void OnlinePointDialog::ShowInvoke() {
    const Vec3 scale = dialog.LocalScale();
    // Shrunk before it is activated, so that it does not flash at full size; z keeps its value.
    dialog.SetLocalScale({0, 0, scale.z});
    Tween::ScaleTo(dialog, {X = 1, Y = 1, TIME = SCALE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    dialog.SetActive(true);
}

void OnlinePointDialog::Hide() {
    // A panel still waiting to open would stand without its backdrop.
    CancelCall({this, &OnlinePointDialog::ShowInvoke});
    Tween::ScaleTo(dialog, {X = 0, Y = 0, TIME = SCALE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    // IsShow reads the backdrop, so it turns false here, while the panel is still shrinking.
    Frame.SetActive(false);
    CallAfter(CLOSE_DELAY, {this, &OnlinePointDialog::HideInvoke});
    onlineMain->StateType = OnlineMain::STATE_TYPE::NONE;
}

void OnlinePointDialog::HideInvoke() {
    dialog.SetActive(false);
}

bool OnlinePointDialog::IsShow() const {
    return Frame && Frame.IsActiveSelf();
}

void OnlinePointDialog::ClickHide() {
    PlayButtonSound();
    Hide();
}

void OnlinePointDialog::ClickPoint() {
    const int points = GameSaveData::GetHavePoint();
    PlayButtonSound();
    // Exactly the price is enough: 100 points buy a battle and leave 0, while 99 lead to the
    // question.
    if (points < BATTLE_POINT) {
        Hide();
        DM::Instance()->OpenDialog(DialogKind::QUESTION,
                                   {DM::DIALOG_TEXT = "ポイントが足りません\n無料でポイントを\n獲得しますか？",
                                    DM::CALL_BACK = DM::List({{this, &OnlinePointDialog::ClickPoingGet}, {}})});
        return;
    }
    // The price and the freed battle reach the disk in one save: the day's count saves them both.
    GameSaveData::ReduceHavePoint(BATTLE_POINT, false);
    pointText->SetText(std::to_string(GameSaveData::GetHavePoint()));
    onlineMain->MinusDayBattleNum();
    // The lobby shows the freed battle at once, not only when the search has ended.
    onlineMain->RefreshRemaining();
    onlineMain->FindRival();
    Hide();
}

void OnlinePointDialog::ClickPoingGet() {
    // A press during a fade is dropped without a sound.
    if (SceneManager::Instance()->GetFadeFlg()) return;
    PointGetManager::Instance()->OpenDialog();
    PlayButtonSound();
}

void OnlinePointDialog::PlayVideoAd() {
    const Ref<AdManager> ads = AdManager::Instance();
    if (!ads || !ads->IsCanPlayVideoAds()) return;
    // Stopped only once a video can play; CompleteVideoAd starts the music again.
    AudioManager::Instance()->BgmStop(Bgm::MAX_NUM);
    ads->PlayVideoAds({this, &OnlinePointDialog::CompleteVideoAd});
}

void OnlinePointDialog::CompleteVideoAd(bool _success) {
    if (_success) {
        GameSaveData::AddHavePoint(BATTLE_POINT);
        pointText->SetText(std::to_string(GameSaveData::GetHavePoint()));
        PointGetProduction::Instance()->Play(BATTLE_POINT, false, {}, 0, true);
    }
    const Ref<AudioManager> audio = AudioManager::Instance();
    // Outside the success branch, because PlayVideoAd stopped the music whatever the outcome.
    if (audio->IsSound()) audio->BgmPlay(Bgm::ONLINE_MENU, true, 0, GameDataParams::BGM_VOLUME, 1, 0);
}

}  // namespace brisken
