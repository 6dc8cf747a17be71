/*
 * Takes a gacha draw from payment to result. PayAndDraw charges the points, settles and saves the
 * prize, and raises isDrawPaid; ToGame or one of its siblings uses that flag up, fades the screen
 * and hands the show to the manager. Shot passes HitCapsule on as the callback, and either that or
 * the skip button moves the phase to RESULT and brings up the result panel. While StateType is
 * GAME, neither a payment nor another start is accepted. GameStart returns everything to the start
 * panel.
 */
#include "gacha/Scene_Gacha.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "data/GameDataParams.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "gacha/GachaFade.h"
#include "gacha/GachaManager.h"
#include "gacha/GachaResult.h"
#include "gacha/GachaTitle.h"
#include "promotion/AdManager.h"
#include "promotion/ScreenShotManager.h"

namespace brisken {
namespace {

using Color = GameSaveData::RACKET_COLOR_TYPE;
using GameDataParams::Rarity;

constexpr int PERCENT = 100;
constexpr int LUCKY_CHANCE = 20;
// Below the first a roll gives SUPER_RARE, below the second RARE; a lucky roll never gives NORMAL.
constexpr int SUPER_RARE_BELOW = 10, RARE_BELOW = 30;
constexpr int LUCKY_SUPER_RARE_BELOW = 30;
constexpr char SCREENSHOT_NAME[] = "QELM_Challenge_[time]";

// Only COLOR_0 counts as owning a racket. DrawColor gives that colour first, so a racket is owned
// from its first draw on.
bool IsOwned(int no) {
    return GameSaveData::IsUnlockRacket(no, Color::COLOR_0);
}

// On even rolls a normal draw gives 10% SUPER_RARE, 20% RARE and 70% NORMAL, a lucky one 30% and
// 70% RARE. With one draw in five lucky, SUPER_RARE comes to 0.2 * 30 + 0.8 * 10 = 14% and RARE to
// 0.2 * 70 + 0.8 * 20 = 30%, before KeepRarity meets a rarity that has run out.
Rarity RollRarity(bool lucky) {
    const int roll = Random::Range(0, PERCENT);
    if (lucky) return roll < LUCKY_SUPER_RARE_BELOW ? Rarity::SUPER_RARE : Rarity::RARE;
    if (roll < SUPER_RARE_BELOW) return Rarity::SUPER_RARE;
    return roll < RARE_BELOW ? Rarity::RARE : Rarity::NORMAL;
}

// While the list holds more than one racket, those of another rarity go, in racket order; when none of the rarity is
// left, that leaves the highest-numbered one.
void KeepRarity(std::vector<int>& list, Rarity rarity) {
    for (int no = 0; no < GameDataParams::GetRacketNum() && list.size() > 1; ++no) {
        // The size is tested again before each step, so the list is never emptied here: from {3,
        // 5, 8} with no match, 3 and 5 go and 8 stays.
        if (GameDataParams::GetRacketData(no).rarity != rarity) std::erase(list, no);
    }
}

// COLOR_2 is never drawn.
Color DrawColor(int no) {
    if (!IsOwned(no)) return Color::COLOR_0;
    if (!GameSaveData::IsUnlockRacket(no, Color::COLOR_1)) return Color::COLOR_1;
    // Both colours are owned by now, so this draw is a duplicate whichever comes up.
    return Random::Range(0, 2) == 1 ? Color::COLOR_1 : Color::COLOR_0;
}

}  // namespace

std::vector<int> Scene_Gacha::GachaPool() {
    std::vector<int> pool;
    for (int no = 0; no < GameDataParams::GetRacketNum(); ++no) {
        // A racket added to the data joins the draw by itself unless one of these three tables
        // lists it.
        if (std::ranges::count(GameDataParams::RACKET_DEFAULT_NUM, no) > 0) continue;
        if (GameDataParams::RACKET_UNLOCK_NEED_NUM.contains(no)) continue;
        if (GameDataParams::RACKET_TOURNAMENT_UNLOCK_NEED_NUM.contains(no)) continue;
        pool.push_back(no);
    }
    return pool;
}

bool Scene_Gacha::IsOverlapRedoCheck() {
    const std::vector<int> pool = GachaPool();
    // With 9 pool rackets owned this is true and a draw gives only new ones; with 10 it is false
    // and duplicates become possible.
    return std::ranges::count_if(pool, IsOwned) < OVERLAP_RACKET_NUM;
}

void Scene_Gacha::RareBallCheck() {
    rareBall = Random::Range(0, PERCENT) < LUCKY_CHANCE;
}

void Scene_Gacha::SelectGetRacketData(bool _isFive, int _no) {
    // A five-draw runs from _no up to step 4, a single draw runs exactly once: (true, 0) makes
    // five steps, (true, 3) two, (false, 0) one.
    for (int step = _no; step < (_isFive ? FIVE : _no + 1); ++step) {
        RareBallCheck();
        const Rarity rarity = RollRarity(rareBall);
        // The list is built anew in each step because the unlock below changes what is owned. With
        // 8 owned, the first two steps give new rackets and bring the count to 10, so from the
        // third step on owned ones can come up again.
        std::vector<int> list = GachaPool();
        if (IsOverlapRedoCheck()) std::erase_if(list, IsOwned);
        KeepRarity(list, rarity);
        if (list.empty()) {
            Log::Error("the gacha has no racket to give");
            return;
        }
        GetRacketDataNum = list[Random::Range(0, static_cast<int>(list.size()))];
        GetRacketDataColor = DrawColor(GetRacketDataNum);
        // The caller saves, so that the price and the prize reach the disk together.
        GameSaveData::SetUnlockRacket(GetRacketDataNum, true, false, GetRacketDataColor);
        if (_isFive) {
            GetRacketDataNumFive.at(step) = GetRacketDataNum;
            GetRacketDataColorFive.at(step) = GetRacketDataColor;
        }
    }
    Prefs::Save();
}

bool Scene_Gacha::PayAndDraw(bool five) {
    const int price = five ? PLAY_POINT_FIVE : PLAY_POINT;
    if (!IsCanClick() || GameSaveData::GetHavePoint() < price) return false;
    // Checked before the points are touched, so that an empty pool costs nothing.
    if (GachaPool().empty()) {
        Log::Error("the gacha's pool is empty; nothing is sold");
        return false;
    }
    // Not saved here: the save at the end of SelectGetRacketData writes the reduced points along
    // with the prize.
    GameSaveData::ReduceHavePoint(price, false);
    SelectGetRacketData(five, 0);
    isDrawPaid = true;
    return true;
}

bool Scene_Gacha::IsLiveSlot() {
    return SceneManager::Instance()->CheckNowScene(SceneType::GACHA);
}

void Scene_Gacha::Resume() {
    if (!IsLiveSlot()) return;
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &Scene_Gacha::LayerEnd});
    AdManager::Instance()->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
    const auto audio = AudioManager::Instance();
    // Music that is already the gacha's plays on instead of starting over.
    if (!audio->IsBgmPlaying(Bgm::GACHA)) {
        audio->BgmStop(Bgm::MAX_NUM, true);
        audio->BgmPlay(Bgm::GACHA, true, 0, GameDataParams::BGM_VOLUME);
    }
    if (!fade) {
        if (const Node found = Node::Find("GachaFade")) fade = found.Get<GachaFade>();
    }
    // A flag left over from an earlier stay would keep LayerEnd from ever acting on the back key.
    isScreenShotBusy = false;
    InitScene();
}

void Scene_Gacha::InitScene() {
    isCanReturn = true;
    if (gachaManager) gachaManager->Init();
    GameStart();
}

void Scene_Gacha::GameStart() {
    // A result still waiting out its delay would otherwise appear over the start panel.
    StopRoutine(showResultCor);
    StateType = STATE_TYPE::TITLE;
    // A payment whose show never began must not let a later start through.
    isDrawPaid = false;
    if (fade) fade->Clear();
    if (title) title->Show();
    if (result) result->Hide();
    if (skipBtn) skipBtn.SetActive(false);
    isEnableSkipBtn = false;
    AudioManager::Instance()->VoicePlay(BoyVoice::TITLE_CALL_GACHA, false, 0, 1, 1, 1);
    if (gachaManager) gachaManager->GameStart();
}

void Scene_Gacha::ToGame() {
    BeginDraw(false, false);
}

void Scene_Gacha::ToGameFive() {
    BeginDraw(true, false);
}

void Scene_Gacha::ToRetry() {
    BeginDraw(false, true);
}

void Scene_Gacha::ToRetryFive() {
    BeginDraw(true, true);
}

// PayAndDraw took the price and drew the prize in this frame; a start without it is refused, so that nothing is given
// away and nothing is drawn twice.
void Scene_Gacha::BeginDraw(bool five, bool isRetry) {
    if (StateType == STATE_TYPE::GAME) return;
    // Reading and clearing the flag in one step makes each payment good for one show.
    if (!std::exchange(isDrawPaid, false)) return Log::Error("a gacha draw was started without its price");
    // LayerEnd ignores the back key while this is false; InitScene allows it again.
    isCanReturn = false;
    isFive = five;
    // On a retry the old result stays in view until the cover hides it, and StartDraw removes it
    // then.
    if (!isRetry) {
        if (result) result->Hide();
        if (skipBtn) skipBtn.SetActive(false);
    }
    // Set before the routine starts, so that presses during the fade are already refused.
    StateType = STATE_TYPE::GAME;
    StartRoutine(StartDraw(isRetry));
}

// The prize was drawn and saved with the price, at the press; the cover only hides the change of scenery.
Routine Scene_Gacha::StartDraw(bool isRetry) {
    StopRoutine(showResultCor);
    if (fade) fade->Cover(FADE_TIME);
    // The panels change 0.5 + 0.2 = 0.7 seconds in, once the cover is complete and has been held
    // for a moment.
    co_await Seconds(FADE_TIME + FADE_HOLD);
    if (fade) fade->Uncover(FADE_TIME);
    if (isRetry) {
        if (result) result->Hide();
        if (skipBtn) skipBtn.SetActive(false);
        isEnableSkipBtn = false;
    } else {
        if (title) title->Hide();
    }
    // The player's scene may have changed during the wait, and then the show must not begin.
    if (!gachaManager || !IsLiveSlot()) co_return;
    if (isRetry) {
        isFive ? gachaManager->ToRetryFive() : gachaManager->ToRetry();
    } else {
        isFive ? gachaManager->ToGameFive() : gachaManager->ToGame();
    }
}

bool Scene_Gacha::IsActive() {
    return SceneManager::Instance()->IsTopLayer({this, &Scene_Gacha::LayerEnd});
}

void Scene_Gacha::Shot(Vec3 shotVec) {
    ShowSkipBtn(true);
    if (gachaManager) gachaManager->Shot(shotVec, isFive, {this, &Scene_Gacha::HitCapsule});
}

void Scene_Gacha::HitCapsule(int /*num*/, int /*kind*/) {
    StateType = STATE_TYPE::RESULT;
    if (gachaManager) gachaManager->BallTossEnd();
    // At most one delayed showing may be pending, or the result would be shown twice.
    StopRoutine(showResultCor);
    showResultCor = StartRoutine(ShowResult());
}

Routine Scene_Gacha::ShowResult() {
    co_await Seconds(SHOW_RESULT_DELAY);
    // Cleared before the panel shows, so that a later skip finds no routine to stop.
    showResultCor = RoutineId::None;
    if (result) result->Show();
    if (gachaManager) gachaManager->ShowRacket(false);
}

void Scene_Gacha::ShowSkipBtn(bool show) {
    // The flag is kept even when there is no button node, since ClickSkipBtn goes by it alone.
    isEnableSkipBtn = show;
    if (!skipBtn) return;
    Tween::Stop(skipBtn);
    if (show) {
        skipBtn.SetLocalPosition({});
        // The button is put at its resting place first, because this tween starts at the offset
        // and ends where the node stands.
        Tween::MoveFrom(skipBtn, {Y = skipBtnMovePos, TIME = SKIP_SLIDE_TIME, IS_LOCAL = true});
        skipBtn.SetActive(true);
    } else {
        // The node stays active as it slides away; the cleared flag is what refuses further
        // clicks.
        Tween::MoveTo(skipBtn, {Y = skipBtnMovePos, TIME = SKIP_SLIDE_TIME, IS_LOCAL = true});
    }
}

void Scene_Gacha::ClickSkipBtn() {
    if (!isEnableSkipBtn) return;
    // A skip before the hit has to end the toss itself, as HitCapsule would have done; after the
    // hit only the wait and the result's own sequence are left to cut short.
    if (StateType != STATE_TYPE::RESULT) {
        StateType = STATE_TYPE::RESULT;
        if (gachaManager) {
            gachaManager->BallTossEnd();
            gachaManager->StopShotDirection();
        }
    }
    if (IsRunning(showResultCor)) StopRoutine(showResultCor);
    showResultCor = RoutineId::None;
    ShowSkipBtn(false);
    // The stopped routine would have done this, so it is made up for here unless the panel is
    // already up.
    if (result && !result->isShow()) {
        result->Show();
        if (gachaManager) gachaManager->ShowRacket(false);
    }
    if (result) result->SkipResult();
    PlayButtonSound();
}

void Scene_Gacha::ScreenShot() {
    if (isScreenShotBusy) return;
    isScreenShotBusy = true;
    // An accepted capture calls ScreenShotBeforeAfter(true) within the call below, which raises
    // this flag; clearing it first keeps an older capture from passing for this one.
    isScreenShotStarted = false;
    ScreenShotManager::Instance()->ScreenShot(
        {this, &Scene_Gacha::ScreenShotBeforeAfter}, {this, &Scene_Gacha::CloseScreenShotDialog}, 0, 0, Screen::Width(),
        Screen::Height(), SCREENSHOT_NAME, ScreenShotManager::IMAGE_FORMAT_TYPE::JPEG);
    // Another capture was still on its way, and this press was refused.
    if (!isScreenShotStarted) isScreenShotBusy = false;
}

void Scene_Gacha::ScreenShotBeforeAfter(bool before) {
    if (before) {
        isScreenShotStarted = true;
        // The pause outlasts the capture and ends only when the preview is closed.
        SetPauseFlg(PAUSE_LEVEL::ALL);
    }
    // The same list is hidden before the capture and shown again after it, ahead of the preview.
    for (const Node& object : invisibleScreenShotObj) object.SetActive(!before);
    if (!before) ScreenShotManager::Instance()->ShowScreenShot(true);
}

void Scene_Gacha::CloseScreenShotDialog() {
    SetPauseFlg(PAUSE_LEVEL::NONE);
    isScreenShotBusy = false;
}

void Scene_Gacha::SlowMotion() {
    if (gachaManager) gachaManager->SlowMotion();
}

void Scene_Gacha::NohitCapsule() {
    if (gachaManager) gachaManager->NohitCapsule();
}

// Between the camera press and the preview's close the change would empty the layer stack under the preview, which
// then could never close.
void Scene_Gacha::LayerEnd(LayerCloseType /*closeType*/) {
    if (isScreenShotBusy || !isCanReturn) return;
    ReturnScene();
}

void Scene_Gacha::ReturnScene() {
    SceneManager::Instance()->NextScene(SceneType::TITLE, LoadingManager::FADE_TYPE::OUT, false, 0);
}

}  // namespace brisken
