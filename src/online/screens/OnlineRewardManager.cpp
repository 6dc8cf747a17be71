/*
 * Checks the player's win count against the reward table and shows each newly earned racket in a
 * dialog. ShowRewardDialog asks CheckReward, which grants and saves one reward; closing that
 * dialog starts a routine that asks again, so the chain runs until nothing is due. A player with
 * wins enough for two open rewards sees two dialogs in a row.
 */
#include "online/screens/OnlineRewardManager.h"

#include <fmt/core.h>

#include <iterator>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "online/client/OnlineUserData.h"
#include "online/screens/Scene_Online.h"
#include "rally/racket/RacketListManager.h"

namespace brisken {
namespace {

constexpr Vec2 CLOSED_SCALE{0.01f, 0.01f};
constexpr float MODEL_SCALE = 1.167f;

// The reward in the first place of the table is saved under "PREF_REWARD_GET0". The place is part
// of the key, so reordering the table would attach old grants to other rackets.
std::string FlagKey(int no) {
    return fmt::format("{}{}", OnlineRewardManager::PREF_REWARD_GET, no);
}

// The dialog goes inactive before the next check, because ShowRewardDialog may activate it again.
// The other order would hide the new reward.
Routine CloseThenShowNext(Ref<OnlineRewardManager> manager, float wait) {
    co_await Seconds(wait);
    manager->mRewardDialog.SetActive(false);
    manager->ShowRewardDialog();
}

}  // namespace

void OnlineRewardManager::ShowRewardDialog() {
    // This call already grants and saves, so the racket is kept even if the dialog is never
    // closed.
    if (!CheckReward()) return;
    mRewardDialog.SetActive(true);
    mRewardDialog.SetLocalScale({CLOSED_SCALE, 1});
    // One model is held at a time; the previous reward's must go before its handle is overwritten.
    if (mRewardEraserObj) mRewardEraserObj.Destroy();
    mRewardEraserObj = RacketListManager::Instance()->PlaceModel(
        mGetRewardEraserNo, mEraserCreateAnchor, GameDataParams::RacketSelectSizeStd, MODEL_SCALE, MODEL_SCALE, 0, 0);
    Tween::ScaleTo(mRewardDialog,
                   {X = 1, Y = 1, TIME = DIALOG_SCALE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    mBackBlock.SetActive(true);
}

bool OnlineRewardManager::CheckReward() {
    mGetRewardFlg = false;
    const int wins = mSceneOnline->myData->win;
    int no = 0;
    for (const auto& [racket, needed] : GameDataParams::RACKET_UNLOCK_NEED_NUM) {
        // Counted for skipped entries too, so the number stays the place in the table.
        const int ordinal = no++;
        // An unmet threshold skips just its own entry, so the search does not rely on rising
        // thresholds.
        if (IsAlreadyGetReward(ordinal) || wins < needed) continue;
        mGetRewardFlg = true;
        mGetRewardEraserNo = racket;
        mHeadingText->SetText(fmt::format("{}勝報酬!!", needed));
        GameSaveData::SetUnlockRacket(racket, true, false);
        GetRewardFlg(ordinal);
        Log::Info("報酬獲得");
        return true;
    }
    return false;
}

// A missing key reads as 0, which means not granted yet.
bool OnlineRewardManager::IsAlreadyGetReward(int _no) {
    return Prefs::GetInt(FlagKey(_no), 0) == 1;
}

void OnlineRewardManager::GetRewardFlg(int _no) {
    Prefs::SetInt(FlagKey(_no), 1);
    // Written out at once, so a grant is not repeated if the app ends soon after.
    Prefs::Save();
}

// The block is lifted at once, while the routine waits for the shrinking to end and then looks for
// the next reward.
void OnlineRewardManager::CloseDialog() {
    Tween::ScaleTo(mRewardDialog, {X = CLOSED_SCALE.x, Y = CLOSED_SCALE.y, TIME = DIALOG_SCALE_TIME, IS_LOCAL = true,
                                   EASE_TYPE = Ease::easeOutQuad});
    mBackBlock.SetActive(false);
    if (mEraserEffect) mEraserEffect.SetActive(false);
    StartRoutine(CloseThenShowNext(Ref<OnlineRewardManager>(this), DIALOG_SCALE_TIME));
}

void OnlineRewardManager::OnDestroy() {
    if (!mRewardDialog) return;
    mRewardDialog.SetLocalScale({CLOSED_SCALE, 1});
    mRewardDialog.SetActive(false);
}

}  // namespace brisken
