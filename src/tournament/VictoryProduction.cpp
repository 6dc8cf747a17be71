/*
 * Runs the championship celebration as one coroutine, started by Play, that moves from step to
 * step by fixed waits and by taps on the backdrop. Reset puts the parts out of sight when the
 * component is enabled, and the routine prepares them again before its first wait. The current
 * tournament level, read from GameSaveData, decides the fireworks, the navigator's words, the
 * dialog and the points. Scene parts are checked before use and may be absent, except the backdrop
 * sprite, without which the routine does nothing. The callback given to Play waits in
 * OnFinishProduction and is called as the last step.
 */
#include "tournament/VictoryProduction.h"

#include "data/GameDataParams.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/TouchManager.h"
#include "frame/effects/ParticleController.h"
#include "frame/widgets/UiSlicedController.h"
#include "match/CharacterManager.h"
#include "match/PointGetProduction.h"
#include "promotion/ReviewDialog.h"
#include "tournament/FadeAlpha.h"
#include "tournament/FireWorksManager.h"
#include "tournament/TournamentManagerWordList.h"
#include "tournament/TournamentRewardDialog.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

using GameSaveData::TournamentType;

constexpr float DEFAULT_FADE_TIME = 0.5f;
constexpr float BACKDROP_ALPHA = 0.5f, DIM_ALPHA = 0.5f;
// In seconds. Counted from the end of the start delay, the fanfare comes at 1.5, the navigator at
// 1.5 + 3 = 4.5, and the first tap is awaited from 4.5 + 2.5 = 7.
constexpr float NAME_TIME = 1.5f, FANFARE_TIME = 3, WORD_DELAY = 1, WORD_TIME = 2.5f, POINTS_TIME = 1;
constexpr float POINTS_POS_Y = -100;
constexpr float FIREWORKS_FADE_SPEED = 5;

// Which fireworks each level launches, and how many in 10 s.
struct FireworksRow {
    TournamentType level;
    int types;  // the first this many; every type when negative
    float createRate;
};
constexpr FireworksRow FIREWORKS[] = {
    {TournamentType::PREFECTURAL_COMPE, 1, 5},
    {TournamentType::REGIONAL_COMPE, 3, 10},
    {TournamentType::NATIONAL_COMPE, -1, 10},
};

bool Tapped(Node backdrop) {
    return TouchManager::Instance()->CheckHitObject(backdrop, 0);
}

}  // namespace

void VictoryProduction::OnEnable() {
    Reset();
}

void VictoryProduction::Reset() {
    // Each tween is stopped before its alpha is set, since a fade still running would write its
    // own value over the 0. These two sheets are also switched off, whereas the name and its strip
    // below just turn transparent.
    for (const Ref<UiSpriteController>& sprite : {fireWorksManagerFade, navigatorBack}) {
        if (!sprite) continue;
        Tween::Stop(sprite->node);
        sprite->SetColorA(0);
        sprite->node.SetActive(false);
    }
    if (victoryUserNameBack) {
        Tween::Stop(victoryUserNameBack->node);
        victoryUserNameBack->SetColorA(0);
    }
    if (victoryUserName) {
        Tween::Stop(victoryUserName->node);
        victoryUserName->SetAlpha(0);
    }
    if (victoryEffect) {
        if (victoryEffect->particle) {
            victoryEffect->particle->Clear();
            victoryEffect->particle->Stop();
        }
        victoryEffect->Reset();
    }
    if (fireWorksManager) {
        fireWorksManager->IsPlay(false);
        fireWorksManager->Clear();
    }
    if (tapHint) tapHint.SetActive(false);
}

// A negative time selects DEFAULT_FADE_TIME, while 0 is passed on as it is. The sprite is
// dereferenced unchecked, so callers test optional parts first.
float VictoryProduction::Fade(Ref<UiSpriteController> sprite, float alpha, float time) {
    return FadeAlpha(sprite->node, alpha, time < 0 ? DEFAULT_FADE_TIME : time);
}

float VictoryProduction::Fade(Ref<Text> text, float alpha, float time) {
    return FadeAlpha(text->node, alpha, time < 0 ? DEFAULT_FADE_TIME : time);
}

void VictoryProduction::SettingCreateFireworksType() {
    if (!fireWorksManager) return;
    const TournamentType level = GameSaveData::GetNowTournamentType();
    // Each type has its flag written, on or off, so nothing is left over from another level: for
    // REGIONAL_COMPE types 0 to 2 are on and the rest off. A level without a row keeps the flags
    // and rate as they were.
    for (const FireworksRow& row : FIREWORKS) {
        if (row.level != level) continue;
        for (int type = 0; type < fireWorksManager->FireworksTypeNum(); ++type)
            fireWorksManager->SetIsCreateEffective(row.types < 0 || type < row.types, type);
        fireWorksManager->createRate = row.createRate;
    }
}

void VictoryProduction::Play(float delay, std::string tournamentName, Action onFinishProduction) {
    // The routine reads this member at its end and holds no copy, so it must be set before the
    // start.
    OnFinishProduction = onFinishProduction;
    StartRoutine(TournamentVictoryRoutine(delay, std::move(tournamentName)));
}

Routine VictoryProduction::TournamentVictoryRoutine(float delay, std::string) {
    if (!fireWorksManagerFade) co_return;
    // Reset leaves the backdrop and navigatorBack inactive, so they are switched on here, still at
    // alpha 0, and stay unseen through the delay.
    for (const Ref<UiSpriteController>& sprite :
         {fireWorksManagerFade, navigatorBack, Ref<UiSpriteController>(victoryUserNameBack)}) {
        if (!sprite) continue;
        Tween::Stop(sprite->node);
        sprite->SetColorA(0);
        sprite->node.SetActive(true);
    }
    if (victoryUserName) {
        Tween::Stop(victoryUserName->node);
        victoryUserName->SetAlpha(0);
        victoryUserName->node.SetActive(true);
        victoryUserName->SetLiteral(GameSaveData::GetTournamentUserName(GameSaveData::GetTournamentPtNo()));
    }
    co_await Seconds(delay);

    Fade(fireWorksManagerFade, BACKDROP_ALPHA, DEFAULT_FADE_TIME);
    if (victoryUserNameBack) Fade(victoryUserNameBack, 1, DEFAULT_FADE_TIME);
    if (victoryUserName) Fade(victoryUserName, 1, DEFAULT_FADE_TIME);
    const Ref<AudioManager> audio = AudioManager::Instance();
    // Stays halved through all the waits below, until the closing fade sets the full volume again.
    audio->BgmVolumeChange(GameDataParams::BGM_VOLUME * 0.5f);
    if (fireWorksManager) {
        // Emptied and set up for the level before play starts, so that the first fireworks already
        // follow the right row.
        fireWorksManager->Clear();
        SettingCreateFireworksType();
        fireWorksManager->IsPlay(true);
    }
    co_await Seconds(NAME_TIME);

    if (victoryEffect) {
        victoryEffect->Reset();
        victoryEffect->SetIsSimulateActive(true);
        if (victoryEffect->particle) victoryEffect->particle->Play();
    }
    audio->SePlay(Se::TOURNAMENT_VICTORY);
    audio->SePlay(Se::CHEER_JOY);
    co_await Seconds(FANFARE_TIME);

    const Ref<CharacterManager> navigator = CharacterManager::Instance();
    navigator->Show(CharacterManager::GIRL, navigatorAnchor ? navigatorAnchor.Position() : Vec3(),
                    CharacterManager::FaceType::SP_1, 1, true);
    TournamentManagerWordList::GetRandomVictory(GameSaveData::CheckNowTournamentType(TournamentType::NATIONAL_COMPE));
    const TournamentManagerWordList::WordData word = TournamentManagerWordList::GetWordData();
    // Balloon and voice share one delay, so they start together. WORD_TIME runs from here too,
    // which leaves 2.5 - 1 = 1.5 s of speech before a tap counts.
    navigator->ShowWord(word.word, WORD_DELAY);
    audio->VoicePlay(word.voice, false, 0, 1, 1, WORD_DELAY);
    if (navigatorBack) Fade(navigatorBack, DIM_ALPHA, DEFAULT_FADE_TIME);
    co_await Seconds(WORD_TIME);

    const Node backdrop = fireWorksManagerFade->node;
    if (tapHint) tapHint.SetActive(true);
    co_await Until([backdrop] { return Tapped(backdrop); });
    if (tapHint) tapHint.SetActive(false);
    navigator->Hide(0, true);
    navigator->HideWord();
    if (navigatorBack) Fade(navigatorBack, 0, DEFAULT_FADE_TIME);
    // As long as the fade, so the sheet is transparent by the time it is switched off.
    co_await Seconds(DEFAULT_FADE_TIME);

    if (navigatorBack) navigatorBack->node.SetActive(false);
    const TournamentType level = GameSaveData::GetNowTournamentType();
    const Ref<TournamentRewardDialog> dialog = tournamentRewardDialog;
    // Without a dialog this step is skipped and the points still follow. The wait also ends if the
    // dialog object goes away, so the routine cannot hang on it.
    if (dialog && dialog->GetDialog()) {
        dialog->Open(level, false);
        co_await Until([dialog] { return !dialog || !dialog->IsOpen(); });
    }

    PointGetProduction::Instance()->Play(TournamentRewardDialog::RewardPoint(level), false, {}, POINTS_POS_Y, true);
    co_await Seconds(POINTS_TIME);

    ReviewDialog::Show();
    co_await Until([] { return !ReviewDialog::IsOpen(); });

    if (tapHint) tapHint.SetActive(true);
    co_await Until([backdrop] { return Tapped(backdrop); });
    if (tapHint) tapHint.SetActive(false);
    if (fireWorksManager) {
        fireWorksManager->IsPlay(false);
        fireWorksManager->FadeOut(FIREWORKS_FADE_SPEED);
    }
    // The lettering that the simulate action holds lets go.
    if (victoryEffect && victoryEffect->particle) victoryEffect->particle->Play(false);
    Fade(fireWorksManagerFade, 0, DEFAULT_FADE_TIME);
    if (victoryUserNameBack) Fade(victoryUserNameBack, 0, DEFAULT_FADE_TIME);
    if (victoryUserName) Fade(victoryUserName, 0, DEFAULT_FADE_TIME);
    audio->BgmVolumeChange(GameDataParams::BGM_VOLUME);
    // One wait covers the fades above, which start together with the same length. The backdrop
    // goes off before the callback, so its touch area no longer covers what the callback brings
    // up.
    co_await Seconds(DEFAULT_FADE_TIME);

    fireWorksManagerFade->node.SetActive(false);
    if (OnFinishProduction) OnFinishProduction();
}

}  // namespace brisken
