/*
 * Opens and closes the lobby's reward list with a scaling tween and fills it with racket models.
 * An opening refreshes the marks from the saved grants, builds the models if they do not exist
 * yet, and holds them back until the dialog is half grown. Closing shrinks the dialog and leaves
 * its deactivation to a routine, whose id is kept so that a quick reopening can cancel it.
 */
#include "online/screens/OnlineRewardListManager.h"

#include "data/GameDataParams.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "frame/AudioManager.h"
#include "online/screens/OnlineHelpDialog.h"
#include "online/screens/OnlineRewardManager.h"
#include "online/screens/Scene_Online.h"
#include "rally/racket/RacketListManager.h"

namespace brisken {
namespace {

constexpr Vec2 CLOSED_SCALE{0.01f, 0.01f};
constexpr float MODEL_SCALE = 0.5f;
constexpr float MODEL_Z = -100;

// The models are three-dimensional and would stand at full size in a dialog still growing: they wait for its middle.
Routine ShowModelsHalfOpen(Ref<OnlineRewardListManager> list, float wait) {
    // Empty slots are skipped, since a reward without an anchor gets no model.
    for (const Node& model : list->racketObjs) {
        if (model) model.SetActive(false);
    }
    co_await Seconds(wait);
    for (const Node& model : list->racketObjs) {
        if (model) model.SetActive(true);
    }
}

// The wait matches the shrinking tween, as deactivating at once would cut the animation off.
Routine DeactivateAfter(Node dialog, float wait) {
    co_await Seconds(wait);
    dialog.SetActive(false);
}

}  // namespace

void OnlineRewardListManager::ClickRewardList() {
    // The list does not open over the help dialog. An unset scene or dialog reference does not
    // block it.
    if (sceneOnline && sceneOnline->helpDialog && sceneOnline->helpDialog->showFlg) return;
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    StopRoutine(closing);
    // Read again at each opening, because rewards may have been granted since the last. Index i is
    // the reward's place in the table, the same number under which OnlineRewardManager saves the
    // grant.
    for (int i = 0; i < REWARD_NUM; ++i) {
        if (mSettledMark[i]) mSettledMark[i].SetActive(OnlineRewardManager::IsAlreadyGetReward(i));
    }
    mRewardDialog.SetActive(true);
    mRewardDialog.SetLocalScale({CLOSED_SCALE, 1});
    Tween::ScaleTo(mRewardDialog,
                   {X = 1, Y = 1, TIME = DIALOG_SCALE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    mBackBlock.SetActive(true);
    // The models must exist before the routine starts, as it works through racketObjs. With the
    // default time of 0.2 seconds they appear after 0.1.
    if (!isCreateRacket) CreateSelectRacket();
    StartRoutine(ShowModelsHalfOpen(Ref<OnlineRewardListManager>(this), DIALOG_SCALE_TIME * 0.5f));
}

void OnlineRewardListManager::CloseDialog() {
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    Tween::ScaleTo(mRewardDialog,
                   {X = 0, Y = 0, TIME = DIALOG_SCALE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    mBackBlock.SetActive(false);
    closing = StartRoutine(DeactivateAfter(mRewardDialog, DIALOG_SCALE_TIME));
}

// Table and anchors advance together and the shorter one ends the loop. A missing anchor still
// uses up its table entry, so later models stay beside the right marks.
void OnlineRewardListManager::CreateSelectRacket() {
    auto reward = GameDataParams::RACKET_UNLOCK_NEED_NUM.begin();
    for (int i = 0; i < REWARD_NUM && reward != GameDataParams::RACKET_UNLOCK_NEED_NUM.end(); ++i, ++reward) {
        if (penCreateAnchor[i])
            racketObjs[i] = RacketListManager::Instance()->PlaceModel(reward->first, penCreateAnchor[i],
                                                                      GameDataParams::RacketSelectSizeStd, MODEL_SCALE,
                                                                      MODEL_SCALE, MODEL_Z, 0);
    }
    isCreateRacket = true;
}

// The dialog may already be gone during teardown. If it still exists it is left small and
// inactive, whatever a running tween had reached.
void OnlineRewardListManager::OnDestroy() {
    if (!mRewardDialog) return;
    mRewardDialog.SetLocalScale({CLOSED_SCALE, 1});
    mRewardDialog.SetActive(false);
}

}  // namespace brisken
