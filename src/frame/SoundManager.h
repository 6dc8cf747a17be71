#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Delegate.h"
#include "frame/SoundIndex.h"

namespace brisken {

class UiButtonController;

// A sound button that slides out two switches: one for all sound, one for the voices.
class SoundManager : public Component {
public:
    Ref<UiButtonController> soundBtn;
    // The all-sound switch, then the voice switches, placed where they stand when open.
    std::vector<Ref<UiButtonController>> configBtnlist;
    float animationTime = 0.75f;
    // Whether the match under the panel is against a boss, which has music of its own.
    Delegate<bool()> isBossMatch;

    void ClickConfigBtn();
    void ClickMusicBtn();
    void ClickVoiceBtn();
    void OpenComplete() { isOpenComplete = true; }

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Slide(bool open);
    void TurnSoundOn();
    Bgm MusicOfLiveScene() const;
    void RefreshTextures();

    std::vector<float> defPos;
    bool isOpen = false, isOpenComplete = false;
};

}  // namespace brisken
