/*
 * Fills one page of the area list and sells the area behind its lock. InitArea rebuilds the page
 * from the saved clears and purchases. A press on the lock asks first; a yes pays and shakes the
 * lock, and UnlockArea lifts it after a delay. isPlayingUnlockAnim spans all of this from the
 * question on, so that the lock takes no second press meanwhile.
 */
#include "challenge/ChallengeSelectAreaBase.h"

#include <fmt/core.h>

#include "challenge/ChallengeData.h"
#include "challenge/ChallengeSelectButton.h"
#include "challenge/ChallengeStageData.h"
#include "challenge/Scene_ChallengeSelect.h"
#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "data/PrefsAccess.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/SceneManager.h"
#include "frame/scroll/ScrollManager.h"
#include "match/PointGetManager.h"
#include "match/PointGetProduction.h"

namespace brisken {
namespace {

int AreaNum() {
    // Without a catalogue there are no areas, so InitArea shows the coming soon page and returns
    // before it asks for the instance.
    return ChallengeStageData::Exists() ? ChallengeStageData::Instance()->GetAreaNum() : 0;
}

std::string UnlockKey(int areaNo) {
    // Area 3 gives PREF_UNLOCK_CHALLENGE3. Purchases are stored under this key, so changing its
    // form would lose them.
    return fmt::format("{}{}", ChallengeSelectAreaBase::PREF_UNLOCK_CHALLENGE, areaNo);
}

}  // namespace

bool ChallengeSelectAreaBase::IsUnlockChallenge(int _areaNo) {
    return Prefs::GetFlag(UnlockKey(_areaNo));
}

void ChallengeSelectAreaBase::SetUnlockChallenge(int _areaNo, bool save) {
    Prefs::Store(UnlockKey(_areaNo), 1, save);
}

bool ChallengeSelectAreaBase::IsOpenArea(int _areaNo) {
    // The first test also keeps _areaNo - 1 from going below 0. Area 2 opens through the clears of
    // area 1 or its own purchase.
    return _areaNo <= 0 || GameSaveData::CheckChallengeUnlockNeedClear(_areaNo - 1) || IsUnlockChallenge(_areaNo);
}

void ChallengeSelectAreaBase::OnEnable() {
    // A scene change drops an open question unanswered, so its flag goes with it; an unlock under way ends by itself.
    if (!isUnlockEndDue && !DM::Instance()->IsUp()) isPlayingUnlockAnim = false;
    InitArea(selectAreaNo);
}

void ChallengeSelectAreaBase::InitArea(int _areaNo) {
    selectAreaNo = _areaNo;
    const bool isArea = _areaNo >= 0 && _areaNo < AreaNum();
    normalPage.SetActive(isArea);
    comingSoonPage.SetActive(!isArea);
    if (!isArea) return;

    areaText->SetText(fmt::format("エリア<size=64>{}</size>", _areaNo + 1));
    const Ref<ChallengeStageData> catalogue = ChallengeStageData::Instance();
    for (const Ref<ChallengeSelectButton>& button : challengeSelectButton) {
        // The button's own number picks the stage, so the order of this list does not matter.
        const int stage = button->ButtonNo();
        button->SetThumbnail(catalogue->GetThumbnail(_areaNo, stage), _areaNo, stage);
    }
    lockObj.SetActive(!IsOpenArea(_areaNo));
    for (int stage = 0; stage < std::ssize(clearMark); ++stage) {
        // Here the index is the stage, so the marks must be listed in stage order.
        clearMark[stage].SetActive(GameSaveData::IsChallengeClear(_areaNo, stage));
    }
}

void ChallengeSelectAreaBase::ClickLockButton() {
    const Ref<Scene_ChallengeSelect> screen = Scene_ChallengeSelect::Instance();
    if (!TakesPress(screen->IsActive()) || screen->GetScrollManager()->IsButtonInvalid() || isPlayingUnlockAnim) return;

    if (GameSaveData::GetHavePoint() < CHALLENGE_UNLOCK_POINT) {
        // No unlock is under way on this path, so the flag stays down; a no has no callback.
        DM::Instance()->OpenDialog(DialogKind::QUESTION,
                                   {DM::DIALOG_TEXT = "ポイントが足りません\n無料でポイントを\n獲得しますか？",
                                    DM::CALL_BACK = DM::List({{this, &ChallengeSelectAreaBase::OpenPointGet}, {}})});
    } else {
        DM::Instance()->OpenDialog(
            DialogKind::QUESTION,
            {DM::DIALOG_TEXT = fmt::format("{}Pを消費してエリア\nを解放しますか？", CHALLENGE_UNLOCK_POINT),
             DM::CALL_BACK = DM::List(
                 {{this, &ChallengeSelectAreaBase::UnlockChallenge}, {this, &ChallengeSelectAreaBase::NoUnlockArea}})});
        // Taken back by NoUnlockArea after a no, or by UnlockArea at the end of a yes.
        isPlayingUnlockAnim = true;
    }
    PlayButtonSound();
}

void ChallengeSelectAreaBase::OpenPointGet() {
    PointGetManager::Instance()->OpenDialog();
    PlayButtonSound();
}

// The flag and the price go to disk in one save, so that no kill can take the points and leave the area shut.
void ChallengeSelectAreaBase::UnlockChallenge() {
    SetUnlockChallenge(selectAreaNo, false);
    GameSaveData::ReduceHavePoint(CHALLENGE_UNLOCK_POINT, true);
    Scene_ChallengeSelect::Instance()->UpdatePointDisplay();
    AnimationUnlock();
}

// A delayed call, unlike a routine, outlives the screen: one that is left meanwhile finds its page free again.
void ChallengeSelectAreaBase::AnimationUnlock() {
    // The shake ends at 0.3 + 1 = 1.3 seconds, shortly before the lock goes at 1.5.
    Tween::ShakePosition(lockSprite,
                         {AMOUNT = Vec3(SHAKE_AMOUNT, SHAKE_AMOUNT, 0), TIME = SHAKE_TIME, DELAY = SHAKE_DELAY});
    isUnlockEndDue = true;
    CallAfter(UNLOCK_TIME, {this, &ChallengeSelectAreaBase::UnlockArea});
}

void ChallengeSelectAreaBase::UnlockArea() {
    isPlayingUnlockAnim = false;
    isUnlockEndDue = false;
    // The page may show another area by now, so the lock is worked out again and not just hidden.
    lockObj.SetActive(!IsOpenArea(selectAreaNo));
    Scene_ChallengeSelect::Instance()->PlayUnlockEffect();
}

void ChallengeSelectAreaBase::NoUnlockArea() {
    isPlayingUnlockAnim = false;
}

void ChallengeSelectAreaBase::CompleteVideoAd(bool _success) {
    if (_success) {
        GameSaveData::AddHavePoint(PointGetManager::VIDEO_POINT);
        PointGetProduction::Instance()->Play(PointGetManager::VIDEO_POINT);
    }
    const Ref<AudioManager> audio = AudioManager::Instance();
    // The menu music starts again whether or not the video earned its points.
    if (audio->IsSound()) audio->PlayMusic(Bgm::MENU);
}

}  // namespace brisken
