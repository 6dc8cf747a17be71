/*
 * Drives the overlays of an online match. OnStart looks up the sprites and bubbles by child name,
 * so it has to run before the cut-in and bubble calls. SetActivePlayerName reads names and titles
 * from the saved preferences, measures them and slides both plates in. ShowWord starts a bubble
 * that OnUpdate later fades out through the per-player timers, while ShowRoundCutIn counts its own
 * calls to decide which round to announce.
 */
#include "online/screens/OnlineUIManager.h"

#include <fmt/core.h>
#include <algorithm>

#include "data/Define.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/widgets/UiSpriteController.h"
#include "online/screens/OnlineBattlePrefs.h"

namespace brisken {
namespace {

// Where a plate stands for a text of one character or none, how far it moves in for each character, and the length
// that brings it to the screen's centre line.
constexpr float RIVAL_BASE_X = 260, MY_BASE_X = -250;
constexpr float RIVAL_MIN_X = 0, MY_MAX_X = -20;
constexpr int NAME_STEPS = 7, TITLE_STEPS = 12;
constexpr int MIN_COUNTED_LENGTH = 2;
constexpr float PLATE_TIME = 1.5f;

constexpr float BUBBLE_GROW_TIME = 0.5f;
constexpr float ROUND_GROW_TIME = 0.3f, ROUND_SHOW_TIME = 1;
constexpr Vec3 ROUND_FRAME_AT{0, 0, -1};

// Each character moves the plate one step from base towards zero: base 260 with 7 steps and 3
// characters gives 260 - 111.4 = 148.6, and 7 characters give 0. A longer text passes zero, so the
// caller clamps the result.
float TargetOf(float base, int length, int steps) {
    return length >= MIN_COUNTED_LENGTH ? base - base / static_cast<float>(steps) * static_cast<float>(length) : base;
}

int LengthOf(const Ref<Text>& text) {
    return static_cast<int>(strings::Length(text->PlainText()));
}

// The wider of a plate's two texts decides its place; the other is centred under or over it.
float PlateTarget(const Ref<Text>& name, const Ref<Text>& title, float base) {
    // At equal widths the title counts as the wider one.
    const Ref<Text> wider =
        OnlineUIManager::GetTextMeshWidth(name) > OnlineUIManager::GetTextMeshWidth(title) ? name : title;
    const Ref<Text> narrower = wider == name ? title : name;
    const Bounds bounds = wider->LocalBounds();
    // The bounds are in the wider text's own space, so its centre is taken to world space before
    // it can place the other text.
    const float centreX = wider->node.ToWorld(bounds.center).x;
    // With a centred pivot and alignment, setting the node's x puts the middle of the text there,
    // not its edge.
    narrower->style.pivot = pivots::CENTER;
    narrower->style.align = TextAlign::Center;
    Vec3 at = narrower->node.Position();
    at.x = centreX;
    narrower->node.SetPosition(at);
    return TargetOf(base, LengthOf(wider), wider == name ? NAME_STEPS : TITLE_STEPS);
}

// ShowRoundCutIn starts this together with ShrinkRoundFrame. Growing takes 0.3 seconds from the
// next frame and shrinking begins after 1 second, so the two tweens do not overlap at ordinary
// frame rates.
Routine GrowRoundFrame(Node frame) {
    co_await NextFrame();
    const Vec3 scale = frame.LocalScale();
    // Only the height is flattened; the tween then brings y to 1, whatever it was before.
    frame.SetLocalScale({scale.x, 0, scale.z});
    Tween::ScaleTo(frame, {Y = 1, TIME = ROUND_GROW_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutBack});
}

Routine ShrinkRoundFrame(Node frame) {
    co_await Seconds(ROUND_SHOW_TIME);
    Tween::ScaleTo(frame, {Y = 0, TIME = ROUND_GROW_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeInBack});
}

}  // namespace

void OnlineUIManager::OnStart() {
    turnCutInSprite = turnCutInObj.FindChild("CutIn").Get<UiSpriteController>();
    for (int i = 0; i < 2; ++i) {
        wordSprite[i] = wordObj.FindChild(fmt::format("WordBubble_{}", i));
        wordFlg[i] = false;
        wordIntervalTime[i] = 0;
        wordAlpha[i] = 0;
    }
    const Node frame = roundCutInObj.FindChild("RoundFrame");
    roundFrameSprite = frame.Get<UiSpriteController>();
    roundValueSprite = frame.FindChild("RoundValue").Get<UiSpriteController>();
    roundTextSprite = frame.FindChild("RoundText").Get<UiSpriteController>();
    roundFinalSprite = frame.FindChild("RoundFinal").Get<UiSpriteController>();
}

void OnlineUIManager::OnUpdate() {
    for (int i = 0; i < 2; ++i) {
        if (!wordFlg[i]) continue;
        wordIntervalTime[i] -= Time::Delta();
        if (wordIntervalTime[i] < 0) {
            // Fading begins in the very update that takes the timer below zero. At 5 a second,
            // full opacity lasts 0.2 seconds, so a bubble is gone about 1.2 seconds after
            // ShowWord.
            wordAlpha[i] -= WORD_ALPHA_SPEED * Time::Delta();
            if (wordAlpha[i] < 0) {
                wordFlg[i] = false;
                wordSprite[i].SetActive(false);
            }
        }
        // The last step may take wordAlpha below zero, which must not reach the colours.
        const float alpha = std::max(wordAlpha[i], 0.f);
        wordSprite[i].Get<Sprite>()->color = colors::WHITE.WithAlpha(alpha);
        for (const Ref<Text>& text : wordSprite[i].GetAllInChildren<Text>(true)) {
            text->style.color = colors::BLACK.WithAlpha(alpha);
        }
    }
}

void OnlineUIManager::SetActivePlayerName(bool _value) {
    if (!_value) {
        enemyNameObj.SetActive(false);
        myNameObj.SetActive(false);
        return;
    }
    enemyNameText = enemyNameObj.FindChild("RivalName").Get<Text>();
    enemyAchieveNameText = enemyNameObj.FindChild("Achieve").Get<Text>();
    myNameText = myNameObj.FindChild("MyName").Get<Text>();
    myAchieveNameText = myNameObj.FindChild("Achieve").Get<Text>();

    // What another player wrote is shown as it stands, never read as markup.
    enemyNameText->SetLiteral(Prefs::GetString(OnlineBattlePrefs::RIVAL_NAME, ""));
    enemyAchieveNameText->SetLiteral(Prefs::GetString(OnlineBattlePrefs::RIVAL_ACHIEVE, ""));
    myNameText->SetLiteral(Prefs::GetString(OnlineBattlePrefs::MY_NAME, ""));
    myAchieveNameText->SetLiteral(Prefs::GetString(OnlineBattlePrefs::MY_ACHIEVE, ""));
    enemyNameObj.SetActive(true);
    myNameObj.SetActive(true);

    // PlateTarget measures the texts, so it has to come after they have been written.
    const float rivalX = PlateTarget(enemyNameText, enemyAchieveNameText, RIVAL_BASE_X);
    const float myX = PlateTarget(myNameText, myAchieveNameText, MY_BASE_X);
    // The clamp stops long texts: a name of 9 characters would give the rival -74.3 and is held at
    // 0, while the player's own plate would reach 71.4 and is held at -20.
    Tween::MoveTo(enemyNameObj, {X = std::clamp(rivalX, RIVAL_MIN_X, RIVAL_BASE_X), TIME = PLATE_TIME, IS_LOCAL = true,
                                 EASE_TYPE = Ease::easeOutExpo});
    Tween::MoveTo(myNameObj, {X = std::clamp(myX, MY_BASE_X, MY_MAX_X), TIME = PLATE_TIME, IS_LOCAL = true,
                              EASE_TYPE = Ease::easeOutExpo});
}

void OnlineUIManager::SetActiveTurnCutIn(bool _value, int _playerNo) {
    if (!_value) {
        turnCutInObj.SetActive(false);
        return;
    }
    turnCutInSprite->SetTextureName(fmt::format("turn_cutin_{}", _playerNo));
    turnCutInObj.SetActive(true);
}

void OnlineUIManager::SetTurnCutInAlpha(float _alpha) {
    turnCutInSprite->SetColorA(_alpha);
}

void OnlineUIManager::ShowWord(int _playerNo) {
    if (_playerNo < 0 || _playerNo >= static_cast<int>(wordSprite.size())) return;
    const Node bubble = wordSprite[_playerNo];
    wordFlg[_playerNo] = true;
    wordIntervalTime[_playerNo] = WORD_INTERVAL_TIME;
    bubble.SetActive(true);
    // Full opacity and a fresh timer let a bubble that is already fading start over; OnUpdate
    // passes the opacity on to the colours.
    wordAlpha[_playerNo] = 1;
    const bool english = Define::IsEnglishLanguage();
    for (const Node& child : bubble.Children()) {
        const Ref<Text> text = child.Get<Text>();
        if (!text) continue;
        // The draw is made for each text child, so a bubble with several texts may show different
        // words.
        const WORD_DATA& word = WordData[Random::Range(0, static_cast<int>(WordData.size()))];
        text->SetText(english ? word.word_en : word.word_jp);
    }
    bubble.SetLocalScale({1, 0, 1});
    Tween::ScaleTo(bubble, {Y = 1, TIME = BUBBLE_GROW_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutBack});
}

// Timers and opacity may keep their old values, since OnUpdate skips a bubble whose flag is down
// and ShowWord sets them anew.
void OnlineUIManager::HideWord() {
    for (int i = 0; i < 2; ++i) {
        wordFlg[i] = false;
        wordSprite[i].SetActive(false);
    }
}

void OnlineUIManager::ShowRoundCutIn(bool) {
    // Starting from 1, the first call shows nothing and only counts, the second announces round 2,
    // and the third and later ones the final round, as the counter stops at 3.
    if (roundCount >= 2) {
        const bool isFinal = roundCount >= 3;
        if (!isFinal) roundValueSprite->SetTextureName("round_2");
        roundValueSprite->node.SetActive(!isFinal);
        roundTextSprite->node.SetActive(!isFinal);
        roundFinalSprite->node.SetActive(isFinal);
        finalRoundObj.SetActive(isFinal);

        const Node frame = roundFrameSprite->node;
        frame.SetLocalPosition(ROUND_FRAME_AT);
        StartRoutine(GrowRoundFrame(frame));
        StartRoutine(ShrinkRoundFrame(frame));
    }
    if (roundCount <= 2) ++roundCount;
}

float OnlineUIManager::GetTextMeshWidth(Ref<Text> mesh) {
    // The first basis vector's length is the node's horizontal world scale: a text 100 wide at
    // scale 0.5 measures 50. This makes texts under differently scaled nodes comparable.
    return mesh->Size().x * math::Length(mesh->node.Basis()[0]);
}

}  // namespace brisken
