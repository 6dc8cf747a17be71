/*
 * Puts the navigator on screen with a chosen face and runs what changes over time: the blink
 * routine, fades, moves and the word balloon. Show stores the character, face and scale, and the
 * eyes, hands, effects and balloon read them back later. Fades are tweens on the manager's own
 * node and moves are tweens on the body's, so the two can run side by side and be stopped apart.
 * Hiding stops the blink, and the end of a fade-out also takes the balloon away.
 */
#include "match/CharacterManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/PlacementExtensions.h"
#include "frame/effects/ParticleScaler.h"

namespace brisken {
namespace {

constexpr Vec3 FACE_PLACES[] = {{-15.5f, 29.7f, -0.1f}, {-17, 3, -0.1f}};  // by character
constexpr float FOG_SIZE = 90;

// The balloon lies on its side: its x runs up the screen and its y to the left.
constexpr float WORD_LINE_HEIGHT = 40;
constexpr Vec2 WORD_PADDING{35, 60};
constexpr Vec2 WORD_MAX_SIZE{236.51f, 360.01f};
constexpr float WORD_MAX_TEXT_WIDTH = 300;
constexpr float WORD_TEXT_END = -114;

// From the body's centre.
constexpr float WORD_X = -160;
constexpr float WORD_GIRL_Y = -120;
constexpr float WORD_BOY_Y = -105;
constexpr float WORD_POP_TIME = 0.3f;

}  // namespace

Node CharacterManager::Body() const {
    return caddieSprite->node;
}

void CharacterManager::Show(int chara, Vec3 pos, FaceType face, float size, bool isFade, float fadeTime) {
    charaType = chara == RANDOM ? randomChara : chara;
    faceType = face;
    scale = size;
    // Must come before ShowEffect, which does nothing while this is false; with a fade, ShowEffect
    // runs when the fade ends.
    isPlayEffect = true;
    if (isFade) {
        FadeIn(fadeTime);
    } else {
        SetAlpha(1);
        ShowEffect();
    }

    caddieSprite->SetPicture(fmt::format("cady{:02}_body", charaType));
    SetPosition(pos);
    faceSprite->node.SetLocalPosition(FACE_PLACES[charaType == BOY]);
    // A blink still running would paint its eye pictures over the new face, or run beside a second
    // blink.
    StopRoutine(blink);
    if (face == FaceType::NORMAL) {
        blink = StartRoutine(Blink());
    } else {
        // The girl, 0, with SP_2 gets cady00_face_sp_02; the names follow the enum values, so
        // reordering FaceType would change the faces.
        faceSprite->SetPicture(fmt::format("cady{:02}_face_sp_{:02}", charaType, static_cast<int>(face)));
    }
    if (showHand) ShowHands();
    Body().SetLocalScale({scale, scale, Body().LocalScale().z});
    Body().SetActive(true);
}

// The upset and the tearful face are drawn with arms of their own.
void CharacterManager::ShowHands() {
    const bool visible = faceType != FaceType::SP_2 && faceType != FaceType::SP_3;
    for (const auto& hand : girlHandSprite) hand->node.SetActive(visible && charaType == GIRL);
    boyHandSprite->node.SetActive(visible && charaType == BOY);
}

void CharacterManager::Hide(float delay, bool isFade, float fadeTime) {
    StopRoutine(blink);
    if (isFade) {
        FadeOut(delay, fadeTime);
    } else {
        HideAtOnce();
    }
}

void CharacterManager::SetVisible(bool isVisible, bool isFade, float fadeTime) {
    if (!isVisible) {
        Hide(0, isFade, fadeTime);
        return;
    }
    if (isFade) {
        FadeIn(fadeTime);
    } else {
        SetAlpha(1);
        ShowEffect();
        HideWord();
    }
    Body().SetActive(true);
}

// Only x and y: the anchors that callers pass lie at their screens' depths, and she stays in front of them all.
void CharacterManager::MoveTo(Vec3 pos, float time, float delay, Ease easeType, bool isFade, float fadeFrom,
                              float fadeTo, float fadeTime) {
    Tween::MoveTo(Body(), {X = pos.x, Y = pos.y, TIME = time, DELAY = delay, EASE_TYPE = easeType});
    if (!isFade) return;
    Tween::ValueTo(node, {FROM = fadeFrom, TO = fadeTo, TIME = fadeTime, DELAY = delay,
                          CALL_UPDATE_METHOD = Delegate<void(float)>(this, &CharacterManager::SetAlpha)});
}

void CharacterManager::SetPosition(Vec3 pos) {
    // The depth comes from the manager's node, so placing her also undoes SetDepth.
    Body().SetPosition({pos.x, pos.y, node.Position().z});
}

void CharacterManager::SetDepth(float z) {
    Body().SetPosition({Vec2(Body().Position()), z});
}

void CharacterManager::SetRandomChara() {
    // The upper end is left out, so this draws 0 or 1, GIRL or BOY, and keeps it for later calls
    // to Show with RANDOM.
    randomChara = Random::Range(0, 2);
}

void CharacterManager::SetAlpha(float alpha) {
    const Color color = colors::WHITE.WithAlpha(alpha);
    for (const auto& sprite : {caddieSprite, faceSprite, boyHandSprite}) sprite->color = color;
    for (const auto& hand : girlHandSprite) hand->color = color;
}

void CharacterManager::FadeIn(float time) {
    SetAlpha(0);
    // An earlier fade would go on writing its own alpha and could still run its end call.
    Tween::Stop(node);
    Tween::ValueTo(node, {FROM = 0.f, TO = 1.f, TIME = time, EASE_TYPE = Ease::linear,
                          CALL_UPDATE_METHOD = Delegate<void(float)>(this, &CharacterManager::SetAlpha),
                          CALL_END_METHOD = {this, &CharacterManager::ShowEffect}});
}

void CharacterManager::FadeOut(float delay, float time) {
    Tween::ValueTo(node, {FROM = 1.f, TO = 0.f, TIME = time, DELAY = delay, EASE_TYPE = Ease::linear,
                          CALL_START_METHOD = {this, &CharacterManager::BeginFadeOut},
                          CALL_UPDATE_METHOD = Delegate<void(float)>(this, &CharacterManager::SetAlpha),
                          CALL_END_METHOD = {this, &CharacterManager::EndFadeOut}});
}

void CharacterManager::BeginFadeOut() {
    Body().SetActive(true);
    SetAlpha(1);
    HideEffect();
}

void CharacterManager::EndFadeOut() {
    // Also cancels a word still waiting to pop, which would otherwise appear beside a body that is
    // gone.
    HideWord();
    Body().SetActive(false);
}

void CharacterManager::HideAtOnce() {
    Tween::Stop(node);
    Tween::Stop(Body());
    Body().SetActive(false);
    // The fade stopped above may have left the sprites half transparent.
    SetAlpha(1);
    HideEffect();
}

void CharacterManager::SetEffectVisible(bool value) {
    HideEffect();
    // Assigned after HideEffect, which clears the flag; ShowEffect then returns at once if it is
    // false.
    isPlayEffect = value;
    ShowEffect();
}

void CharacterManager::HideEffect() {
    for (Node effect : {shineEffect, exclamationEffect, foggyEffect}) {
        if (effect) effect.SetActive(false);
    }
    isPlayEffect = false;
}

void CharacterManager::ShowEffect() {
    if (!isPlayEffect) return;
    HideEffect();
    isPlayEffect = true;
    if (faceType != FaceType::SP_3) return;

    const Node fog = foggyEffect.FindChild("Foggy");
    fog.Get<ParticleSystem>()->settings.size = FOG_SIZE;
    fog.Get<ParticleScaler>()->SetStartSize(scale);
    foggyEffect.SetActive(true);
}

Routine CharacterManager::Blink() {
    SetEyes(Status::Open);
    while (true) {
        const bool isBlink = Random::Value() > threshold;
        // The wait comes before the test, so a check that does not blink still takes its 2 seconds
        // and the endless loop cannot spin.
        co_await Seconds(interval);
        if (!isBlink) continue;

        // Between 0.1 and 0.2 seconds with the defaults. A blink of 0.15 is shut for 0.1425 and
        // half closed for 0.0075.
        const float length = timeBlink + Random::Range(-fluctuation, fluctuation);
        SetEyes(Status::Close);
        co_await Seconds(length * (1 - halfOpenRate));
        SetEyes(Status::HalfClose);
        co_await Seconds(length * halfOpenRate);
        SetEyes(Status::Open);
        co_await NextFrame();
    }
}

void CharacterManager::SetEyes(Status status) {
    // The pictures count from open to closed, the reverse of Status, so the enum cannot simply be
    // cast to the number.
    const int frame = status == Status::Open ? 0 : status == Status::HalfClose ? 1 : 2;
    faceSprite->SetPicture(fmt::format("cady{:02}_face_{:02}", charaType, frame));
}

void CharacterManager::ShowWord(std::string_view text, float delay) {
    HideWord();
    wordText->SetText(text);
    const float lines = 1 + std::ranges::count(text, '\n');
    const float textWidth = wordText->Size().x;
    // Two lines of text 200 wide give 2 * 40 + 35 = 115 by 200 + 60 = 260, and the text goes to
    // 57.5 and 200 - 114 = 86. A sixth line would make 275 and is cut to 236.51.
    const Vec2 size{std::min(lines * WORD_LINE_HEIGHT + WORD_PADDING.x, WORD_MAX_SIZE.x),
                    std::min(textWidth + WORD_PADDING.y, WORD_MAX_SIZE.y)};
    wordObj->size = size;
    wordText->node.SetLocalPosition({size.x / 2, std::min(textWidth, WORD_MAX_TEXT_WIDTH) + WORD_TEXT_END, -0.1f});
    CallAfter(delay, {this, &CharacterManager::PopWord});
}

void CharacterManager::PopWord() {
    const Node balloon = wordObj->node;
    // Placed at the pop and not in ShowWord, so that x follows a move made during the delay.
    SetPositionX(balloon, Body().Position().x + WORD_X);
    if (charaType == BOY) {
        SetLocalPositionY(balloon, WORD_BOY_Y);
    } else {
        SetPositionY(balloon, Body().Position().y + WORD_GIRL_Y);
    }
    balloon.SetActive(true);
    // With the balloon on its side, growing x from 0 opens it along the screen's height.
    balloon.SetLocalScale({0, 1, 1});
    Tween::ScaleTo(balloon, {X = 1.f, TIME = WORD_POP_TIME, EASE_TYPE = Ease::easeOutQuad});
}

void CharacterManager::HideWord() {
    CancelCall({this, &CharacterManager::PopWord});
    Tween::Stop(wordObj->node);
    wordObj->node.SetActive(false);
}

}  // namespace brisken
