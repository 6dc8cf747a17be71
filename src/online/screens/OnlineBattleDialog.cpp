/*
 * Pays for a finished online match, or for those fought while the player was away, and shows the
 * panel that reports it. Show pays, fills in the texts and raises the backdrop, and ShowInvoke
 * opens the panel that dialogType picks. ClickHide starts the close, after which HideInvoke hands
 * over to the reward dialogs and, if due, the review prompt. The counts kept in Prefs link one
 * Show to the next, since the away summary is the record less those counts.
 */
#include "online/screens/OnlineBattleDialog.h"

#include <fmt/core.h>

#include "data/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "match/CharacterManager.h"
#include "online/client/OnlineUserData.h"
#include "online/screens/OnlineBattlePrefs.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlineRewardManager.h"
#include "online/screens/Scene_Online.h"
#include "promotion/ReviewDialog.h"

namespace brisken {
namespace {

using DIALOG_TYPE = OnlineBattleDialog::DIALOG_TYPE;

constexpr float OPEN_DELAY = 0.3f;  // from the backdrop to the panel, and from the panel's close to the hand-over
// Shorter than OPEN_DELAY, so a closing panel has shrunk to nothing before HideInvoke switches it
// off.
constexpr float SCALE_TIME = 0.2f;
constexpr float NAVIGATOR_FADE = 0.5f;

struct Outcome {
    int points;
    const char* logLine;
    CharacterManager::FaceType face;
    GirlVoice firstVoice;  // and the two after it
};

Outcome OutcomeOf(DIALOG_TYPE type) {
    using enum CharacterManager::FaceType;
    switch (type) {
        case DIALOG_TYPE::BATTLE_WIN:
            return {OnlineBattleDialog::WIN_POINT_NUM, "勝利獲得ポイント ", SP_1, GirlVoice::ONLINE_RESULT_WIN_0};
        case DIALOG_TYPE::BATTLE_LOSE:
            return {OnlineBattleDialog::LOSE_POINT_NUM, "負け獲得ポイント ", SP_3, GirlVoice::ONLINE_RESULT_LOSE_0};
        // Draws land here. BATTLE_LEFT does not, as Show handles it before asking for an outcome.
        default:
            return {OnlineBattleDialog::DRAW_POINT_NUM, "引き分け獲得ポイント ", SP_2, GirlVoice::ONLINE_RESULT_DRAW_0};
    }
}

std::string RewardText(int points) {
    return fmt::format("<color=#FF8282FF>{}Point</color><size=39><color=#FFFFFFFF>を</color></size>", points);
}

// The record as it now stands becomes the baseline of the next away summary. It is written with the points, in one
// save, so that a stop in between can neither pay twice nor lose the payment.
void KeepBaselineAndPay(const OnlineUserData& record, int points) {
    Prefs::SetInt(OnlineMain::DEFINE_BEFORE_WIN, record.win);
    Prefs::SetInt(OnlineMain::DEFINE_BEFORE_LOSE, record.lose);
    Prefs::SetInt(OnlineMain::DEFINE_BEFORE_DRAW, record.draw);
    // With nothing to pay, the baseline is still saved.
    if (points >= 1) GameSaveData::AddHavePoint(points, false);
    Prefs::Save();
}

}  // namespace

// The record must already include the match being reported. Otherwise the baseline saved here
// would lack it, and the next away summary would count and pay for it again.
void OnlineBattleDialog::Show(DIALOG_TYPE type) {
    dialogType = type;
    const OnlineUserData& record = *sceneOnline->myData;
    if (type == DIALOG_TYPE::BATTLE_LEFT) {
        // The old baseline has to be read before KeepBaselineAndPay overwrites it, or the
        // differences would all be 0. A baseline of 10 wins and a record of 12 give 2 wins. Where
        // no baseline is stored, the whole record counts as new.
        const int wins = record.win - Prefs::GetInt(OnlineMain::DEFINE_BEFORE_WIN, 0);
        const int losses = record.lose - Prefs::GetInt(OnlineMain::DEFINE_BEFORE_LOSE, 0);
        const int draws = record.draw - Prefs::GetInt(OnlineMain::DEFINE_BEFORE_DRAW, 0);
        const int award = ABSENCE_WIN_POINT * wins + ABSENCE_LOSE_POINT * losses + ABSENCE_DRAW_POINT * draws;
        KeepBaselineAndPay(record, award);
        if (award >= 1) Log::Info(fmt::format("いないとき獲得ポイント {}", award));
        // Draws count among the opponents but are not named in the result: 2 wins, 1 loss and 1
        // draw read as 4人 and 2勝1敗.
        battleLeftNum->SetText(fmt::format("<color=#FF8282FF>{}人</color>と対戦して\n", wins + losses + draws));
        battleLeftResult->SetText(fmt::format("{}勝{}敗", wins, losses));
        battleLeftReward->SetText(RewardText(award));
        // An award below 1 opens nothing, not even the backdrop, though the baseline has moved on.
        if (award < 1) return;
    } else {
        const Outcome outcome = OutcomeOf(type);
        KeepBaselineAndPay(record, outcome.points);
        Log::Info(fmt::format("{}{}", outcome.logLine, outcome.points));
        const std::string result = fmt::format("戦績 {}勝{}敗", record.win, record.lose);
        const auto [resultText, rewardText] =
            type == DIALOG_TYPE::BATTLE_WIN    ? std::pair(battleWinResult, battleWinReward)
            : type == DIALOG_TYPE::BATTLE_LOSE ? std::pair(battleLoseResult, battleLoseReward)
                                               : std::pair(battleDrawResult, battleDrawReward);
        resultText->SetText(result);
        rewardText->SetText(RewardText(outcome.points));
        CharacterManager::Instance()->Show(CharacterManager::GIRL, charaAnchor.Position(), outcome.face, 1, true,
                                           NAVIGATOR_FADE);
        // Adds 0, 1 or 2 to the first voice, so the three lines of an outcome must stay next to
        // each other in GirlVoice.
        const int line = static_cast<int>(outcome.firstVoice) + Random::Range(0, 3);
        AudioManager::Instance()->VoicePlay(static_cast<GirlVoice>(line));
    }

    Frame.SetActive(true);
    CallAfter(OPEN_DELAY, {this, &OnlineBattleDialog::ShowInvoke});
}

void OnlineBattleDialog::ShowInvoke() {
    // The panels are found by the enum's value, so their order in the list must match DIALOG_TYPE.
    const Node panel = dialog.at(static_cast<int>(dialogType));
    const Vec3 scale = panel.LocalScale();
    // Shrunk before it is made active, so that it does not appear at full size first. The depth
    // scale is kept.
    panel.SetLocalScale({0, 0, scale.z});
    Tween::ScaleTo(panel, {X = 1, Y = 1, TIME = SCALE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    panel.SetActive(true);
}

// Raises the backdrop alone: no panel is booked and dialogType stays as it was, yet IsShowDialog
// is true from here on.
void OnlineBattleDialog::ShowFrame() {
    Frame.SetActive(true);
}

bool OnlineBattleDialog::IsShowDialog() const {
    // The backdrop is what counts, not the panel. The answer is true during the wait before the
    // panel opens, and false as soon as Hide begins, while the panel is still shrinking.
    return Frame && Frame.IsActiveSelf();
}

void OnlineBattleDialog::Hide() {
    // A panel still waiting to open would stand without its backdrop.
    CancelCall({this, &OnlineBattleDialog::ShowInvoke});
    Tween::ScaleTo(dialog.at(static_cast<int>(dialogType)),
                   {X = 0, Y = 0, TIME = SCALE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    Frame.SetActive(false);
    CallAfter(OPEN_DELAY, {this, &OnlineBattleDialog::HideInvoke});
}

void OnlineBattleDialog::HideInvoke() {
    for (const Node& panel : dialog) panel.SetActive(false);
    // The rewards come before the review prompt, whose routine waits on their dialog and would
    // find it closed if it were started first.
    if (mRewardManager) mRewardManager->ShowRewardDialog();
    if (!isPromptDue) return;
    // Cleared before the routine starts, so a later close that comes through Hide alone does not
    // ask again.
    isPromptDue = false;
    StartRoutine(AskForReviewAfterRewards());
}

// Without a reward manager, or with no reward dialog open, the wait is over at once and the prompt
// follows the closed panel directly.
Routine OnlineBattleDialog::AskForReviewAfterRewards() {
    // Each reward's dialog opens the next as it closes, in the same frame.
    co_await Until([this] { return !mRewardManager || !mRewardManager->mRewardDialog.IsActiveSelf(); });
    ReviewDialog::Show();
    Log::Info("review");
}

void OnlineBattleDialog::ClickHide() {
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    CharacterManager::Instance()->Hide(0, false);
    Hide();
    // Can be set after Hide because HideInvoke reads it only OPEN_DELAY later. A value that was
    // never stored also reads as 0 and makes the prompt due.
    isPromptDue = Prefs::GetInt(OnlineBattlePrefs::BATTLE_RESULT, 0) == 0;
}

}  // namespace brisken
