/*
 * Play lays out the headline for the given name and then starts a coroutine that fades it in,
 * fires the burst and waits for a tap. OnCreate records the laid-out strip width and ball
 * position, and Play calculates from those, so repeated calls do not widen the strip further.
 * isPlay is up from Play until the routine leaves by one of its exits or Reset lowers it. After
 * the tap, a first tournament changes scene with the headline still up, while a later one fades
 * out in place.
 */
#include "tournament/OpenProduction.h"

#include "data/GameDataParams.h"
#include "engine/core/Strings.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "frame/TouchManager.h"
#include "frame/effects/ParticleController.h"
#include "frame/widgets/UiSlicedController.h"
#include "tournament/FadeAlpha.h"
#include "tournament/Scene_Tournament.h"

namespace brisken {
namespace {

using GameSaveData::TournamentType;

constexpr float DEFAULT_FADE_TIME = 0.5f;
constexpr float BACKDROP_ALPHA = 0.8f;
constexpr float HEADLINE_TIME = 1.5f, FANFARE_TIME = 3, CLOSE_TIME = 0.5f;
constexpr int SHORT_NAME = 3;
constexpr float WIDENING_PER_CHARACTER = 0.1f;
constexpr float LONG_REGION_SCALE = 0.85f;

// The space key counts while it is held, so a key already down when the wait begins ends it at
// once.
bool Tapped(Node backdrop) {
    return TouchManager::Instance()->CheckHitObject(backdrop, 0) || Input::IsKeyHeld(Key::Space);
}

}  // namespace

void OpenProduction::OnCreate() {
    if (tournamentNameBack) headLineBackWidth = tournamentNameBack->DimensionsX();
    if (ballSprite) headLineBallDefPos = ballSprite->node.LocalPosition();
}

void OpenProduction::OnEnable() {
    Reset();
}

void OpenProduction::Reset() {
    if (fade) {
        Tween::Stop(fade->node);
        fade->node.SetActive(false);
    }
    if (openEffect) {
        if (openEffect->particle) {
            openEffect->particle->Clear();
            openEffect->particle->Stop();
        }
        openEffect->Reset();
    }
    if (tournamentNameBack) {
        Tween::Stop(tournamentNameBack->node);
        tournamentNameBack->SetColorA(0);
        tournamentNameBack->node.SetActive(false);
    }
    if (ballSprite) {
        Tween::Stop(ballSprite->node);
        ballSprite->SetColorA(0);
    }
    if (tournamentNameText) tournamentNameText->SetAlpha(0);
    if (tapHint) tapHint.SetActive(false);
    isPlay = false;
}

float OpenProduction::Fade(Ref<UiSpriteController> sprite, float alpha, float time) {
    return FadeAlpha(sprite->node, alpha, time < 0 ? DEFAULT_FADE_TIME : time);
}

float OpenProduction::Fade(Ref<Text> text, float alpha, float time) {
    return FadeAlpha(text->node, alpha, time < 0 ? DEFAULT_FADE_TIME : time);
}

void OpenProduction::Play(float delay, std::string tournamentName, int tournamentTypeNo, bool firstTournament) {
    isPlay = true;
    if (tournamentNameText) tournamentNameText->SetText(tournamentName);
    const int length = strings::Length(tournamentName);
    // The extra width grows by a tenth of the font size for each character beyond four: six
    // characters at size 40 give 40 * 0.1 * 2 = 8. Four give no extra but still set the width,
    // texture and ball position; three or fewer skip the whole block.
    if (length > SHORT_NAME && tournamentNameBack && tournamentNameText) {
        const float extra =
            tournamentNameText->style.fontSize * WIDENING_PER_CHARACTER * static_cast<float>(length - 4);
        tournamentNameBack->SetDimensionsX(headLineBackWidth + extra);
        const auto type = static_cast<TournamentType>(tournamentTypeNo);
        tournamentNameBack->SetTextureName(type == TournamentType::NATIONAL_COMPE   ? "underlay46"
                                           : type == TournamentType::REGIONAL_COMPE ? "underlay45"
                                                                                    : "underlay44");
        if (ballSprite) {
            Vec3 at = headLineBallDefPos;
            // The ball moves left by half of the extra width, which keeps it beside the left end
            // of a strip that widens about its centre. Extra 8 moves it by 4.
            at.x -= extra * 0.5f;
            ballSprite->node.SetLocalPosition(at);
        }
    }
    if (tournamentNameBack) {
        // The test is a substring search, so whatever follows the region's name does not matter.
        // The scale is written for other names too, as the node may still be shrunk from an
        // earlier call.
        const float scale = tournamentName.find("北海道東北") != std::string::npos ? LONG_REGION_SCALE : 1;
        tournamentNameBack->node.SetLocalScale({scale, scale, 1});
    }
    StartRoutine(TournamentVictoryRoutine(delay, std::move(tournamentName), firstTournament));
}

Routine OpenProduction::TournamentVictoryRoutine(float time, std::string, bool firstTournament) {
    // Play has already raised isPlay, so this early exit must lower it or IsPlay would go on
    // reporting a running production.
    if (!fade) {
        isPlay = false;
        co_return;
    }
    // The backdrop is active but transparent during the opening delay; the darkening starts after
    // it.
    Tween::Stop(fade->node);
    fade->SetColorA(0);
    fade->node.SetActive(true);
    co_await Seconds(time);

    Fade(fade, BACKDROP_ALPHA, DEFAULT_FADE_TIME);
    if (tournamentNameBack) {
        tournamentNameBack->node.SetActive(true);
        Fade(tournamentNameBack, 1, DEFAULT_FADE_TIME);
    }
    if (ballSprite) Fade(ballSprite, 1, DEFAULT_FADE_TIME);
    if (tournamentNameText) Fade(tournamentNameText, 1, DEFAULT_FADE_TIME);
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->BgmStop(Bgm::MAX_NUM, true);
    // The fades take 0.5 s of this wait, which leaves the full headline standing alone for one
    // second before the burst.
    co_await Seconds(HEADLINE_TIME);

    if (openEffect) {
        openEffect->Reset();
        openEffect->SetIsSimulateActive(true);
        if (openEffect->particle) openEffect->particle->Play();
    }
    audio->SePlay(Se::TOURNAMENT_OPEN);
    co_await Seconds(FANFARE_TIME);

    const Node backdrop = fade->node;
    if (tapHint) tapHint.SetActive(true);
    co_await Until([backdrop] { return Tapped(backdrop); });
    if (tapHint) tapHint.SetActive(false);
    // The flag is set before the scene change and is read by Scene_Tournament's OnEnable, which
    // lowers it, records that the player takes part and shows the bracket. Nothing is faded here,
    // since the scene transition covers it.
    if (firstTournament) {
        Scene_Tournament::startPrefecturalCompe = true;
        SceneManager::Instance()->NextScene(SceneType::TOURNAMENT, LoadingManager::FADE_TYPE::OUT);
        isPlay = false;
        co_return;
    }
    // The lettering that the simulate action holds lets go.
    if (openEffect && openEffect->particle) openEffect->particle->Play(false);
    if (tournamentNameBack) Fade(tournamentNameBack, 0, DEFAULT_FADE_TIME);
    if (ballSprite) Fade(ballSprite, 0, DEFAULT_FADE_TIME);
    if (tournamentNameText) Fade(tournamentNameText, 0, DEFAULT_FADE_TIME);
    Fade(fade, 0, DEFAULT_FADE_TIME);
    audio->BgmPlay(Bgm::TOURNAMENT, true, 0, GameDataParams::BGM_VOLUME * 0.5f);
    // This wait is as long as the fades, so the backdrop is not switched off while still visible.
    co_await Seconds(CLOSE_TIME);

    fade->node.SetActive(false);
    isPlay = false;
}

}  // namespace brisken
