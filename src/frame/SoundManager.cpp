/*
 * Drives a sound button whose switches slide out and fade in, and passes their presses on to the
 * audio manager. Slide handles both directions, and the end of the opening fade calls
 * OpenComplete, which unlocks the switches. OnCreate must record the open positions before
 * OnEnable moves the switches to x 0. After a switch changes a setting, RefreshTextures redraws
 * the buttons from the audio manager's flags.
 */
#include "frame/SoundManager.h"

#include <algorithm>

#include "data/ColorPalet.h"
#include "data/GameDataParams.h"
#include "engine/tween/Tween.h"
#include "frame/AudioManager.h"
#include "frame/PlacementExtensions.h"
#include "frame/SceneManager.h"
#include "frame/TouchManager.h"
#include "frame/widgets/UiButtonController.h"

namespace brisken {
namespace {

void Tint(UiButtonController& button, bool isOn) {
    // Keeps the button's current alpha, which belongs to the slide's fade, so a refresh does not
    // make a hidden switch visible.
    button.SetColor((isOn ? ColorPalet::white : ColorPalet::gray).WithAlpha(button.ColorA()));
}

}  // namespace

void SoundManager::OnCreate() {
    // Slide reads defPos with the index of configBtnlist, so the list must keep its order and must
    // not grow after this.
    for (const Ref<UiButtonController>& button : configBtnlist) defPos.push_back(button->node.LocalPosition().x);
}

void SoundManager::OnEnable() {
    // The panel comes up closed each time it is enabled, even if it was disabled while open or
    // halfway through a slide.
    isOpen = isOpenComplete = false;
    for (const Ref<UiButtonController>& button : configBtnlist) {
        Tween::Stop(button->node);
        SetLocalPositionX(button->node, 0);
        button->SetColorA(0);
    }
    RefreshTextures();
}

void SoundManager::OnUpdate() {
    const Ref<TouchManager> touches = TouchManager::Instance();
    if (!isOpen || !touches->CheckTouchDown()) return;
    const auto isHit = [&](const Ref<UiButtonController>& button) { return touches->CheckHitObject(button->node); };
    // A touch outside the panel closes it. The sound button is left out because ClickConfigBtn
    // toggles: had this line already closed the panel, the same press would open it again.
    if (!isHit(soundBtn) && std::ranges::none_of(configBtnlist, isHit)) Slide(false);
}

void SoundManager::ClickConfigBtn() {
    Slide(!isOpen);
}

void SoundManager::Slide(bool open) {
    isOpen = open;
    // Locks the switches in both directions. A closing slide passes an empty end action, so they
    // stay locked until the next opening is done.
    isOpenComplete = false;
    const Action onFaded = open ? Action(this, &SoundManager::OpenComplete) : Action();
    for (size_t i = 0; i < configBtnlist.size(); ++i) {
        const Node button = configBtnlist[i]->node;
        Tween::Stop(button);
        Tween::MoveTo(button,
                      {X = open ? defPos[i] : 0, TIME = animationTime, IS_LOCAL = true, IGNORE_TIME_SCLAE = true});
        // The fade takes half the slide's time, 0.375 of the default 0.75 seconds, so the switches
        // unlock while they are still moving.
        Tween::ColorTo(button, {ALPHA = open ? 1.f : 0.f, TIME = animationTime / 2, IGNORE_TIME_SCLAE = true,
                                CALL_END_METHOD = onFaded});
    }
}

void SoundManager::ClickMusicBtn() {
    if (!isOpenComplete) return;
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (audio->IsSound()) {
        audio->SetSoundFlg(false);
        audio->BgmStop();
        audio->VoiceStop(BoyVoice::MAX_NUM);
        audio->VoiceStop(GirlVoice::MAX_NUM);
        audio->SeStop();
    } else {
        TurnSoundOn();
    }
    RefreshTextures();
    PlayButtonSound();
}

void SoundManager::ClickVoiceBtn() {
    if (!isOpenComplete) return;
    const Ref<AudioManager> audio = AudioManager::Instance();
    // Only when both flags are off does this button turn the sound on. With sound on and voices
    // off, for example, it flips just the voice flag.
    if (audio->IsVoiceFlg() || audio->IsSound()) {
        audio->ReverseVoiceFlg();
    } else {
        TurnSoundOn();
    }
    RefreshTextures();
    PlayButtonSound();
}

void SoundManager::TurnSoundOn() {
    AudioManager::Instance()->SetSoundFlg(true);
    AudioManager::Instance()->PlayMusic(MusicOfLiveScene());
}

Bgm SoundManager::MusicOfLiveScene() const {
    // The title is checked first, so isBossMatch is asked only in the other scenes.
    if (SceneManager::Instance()->CheckNowScene(SceneType::TITLE)) return Bgm::MENU;
    return isBossMatch() ? Bgm::BOSS : Bgm::MAIN_GAME;
}

void SoundManager::RefreshTextures() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    soundBtn->SetTextureName(audio->IsSound() ? GameDataParams::SOUND_ON_TEX_NAME : GameDataParams::SOUND_OFF_TEX_NAME);
    for (size_t i = 0; i < configBtnlist.size(); ++i)
        Tint(*configBtnlist[i], i == 0 ? audio->IsSound() : audio->IsVoiceFlg());
}

}  // namespace brisken
