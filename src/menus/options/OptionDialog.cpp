/*
 * Runs the option dialog. OpenDialog copies AudioManager's three sound flags, and ShowSwitches
 * draws the switches from those copies. A press flips one copy, writes it straight back to
 * AudioManager and stops or starts sound to match. On the title the frame is larger and the
 * tutorial entry is shown. Callers have to use OpenDialog and not just Open, or the switches and
 * the layout may be out of date.
 */
#include "menus/options/OptionDialog.h"

#include "challenge/ChallengeData.h"
#include "devtools/DebugManager.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/PlacementExtensions.h"
#include "frame/widgets/UiButtonController.h"
#include "frame/widgets/UiSlicedController.h"
#include "menus/MenuFlow.h"

namespace brisken {
namespace {

struct Layout {
    float frameHeight, frameY, underButtonY;
};
// Without the tutorial entry the frame is 185 units shorter and its y is 110 less, while underBtn
// goes from 0 to 100.
constexpr Layout WITH_TUTORIAL{838.1673f, 444, 0}, WITHOUT_TUTORIAL{653.1673f, 334, 100};

bool IsOnTitle() {
    return SceneManager::Instance()->CheckNowScene(SceneType::TITLE);
}

}  // namespace

void OptionDialog::OnCreate() {
    // One handler serves all three buttons; the bound ButtonType tells it which was pressed.
    bgmButton->AddClickEvent({this, &OptionDialog::ClickToggleButton, ButtonType::bgm});
    seButton->AddClickEvent({this, &OptionDialog::ClickToggleButton, ButtonType::se});
    voiceButton->AddClickEvent({this, &OptionDialog::ClickToggleButton, ButtonType::voice});
}

void OptionDialog::OpenDialog() {
    const Layout& layout = IsOnTitle() ? WITH_TUTORIAL : WITHOUT_TUTORIAL;
    tutorial.SetActive(IsOnTitle());
    back->SetDimensionsY(layout.frameHeight);
    SetLocalPositionY(back->node, layout.frameY);
    SetLocalPositionY(underBtn, layout.underButtonY);

    const Ref<AudioManager> audio = AudioManager::Instance();
    bgmPlay = audio->IsBgmFlg();
    sePlay = audio->IsSeFlg();
    voicePlay = audio->IsVoiceFlg();
    ShowSwitches();
    Open();
}

void OptionDialog::ShowSwitches() {
    bgmButton->SetTextureName(bgmPlay ? PAD_ON : PAD_OFF);
    seButton->SetTextureName(sePlay ? PAD_ON : PAD_OFF);
    voiceButton->SetTextureName(voicePlay ? PAD_ON : PAD_OFF);
}

void OptionDialog::ClickToggleButton(ButtonType type) {
    if (!IsBtnActive()) return;
    switch (type) {
        case ButtonType::bgm: ToggleBgm(); break;
        case ButtonType::se: ToggleSe(); break;
        case ButtonType::voice: ToggleVoice(); break;
    }
    ShowSwitches();
    // Played last, when ToggleSe has already stored the new flag and, on switching off, called
    // SeStop.
    PlayButtonSound();
}

void OptionDialog::ToggleBgm() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    bgmPlay = !bgmPlay;
    audio->SetBgmFlg(bgmPlay);
    if (!bgmPlay) {
        audio->BgmStop();
    } else if (IsOnTitle()) {
        // If the music was off when the title opened, the track started last is another screen's, or there is none.
        audio->PlayMusic(Bgm::MENU);
    } else {
        audio->RestartPlay();
    }
}

void OptionDialog::ToggleSe() {
    sePlay = !sePlay;
    AudioManager::Instance()->SetSeFlg(sePlay);
    if (!sePlay) AudioManager::Instance()->SeStop();
}

void OptionDialog::ToggleVoice() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    voicePlay = !voicePlay;
    audio->SetVoiceFlg(voicePlay);
    // Switching voices on starts nothing; only switching off has sounds to stop.
    if (voicePlay) return;
    audio->VoiceStop(GirlVoice::MAX_NUM);
    audio->VoiceStop(BoyVoice::MAX_NUM);
}

void OptionDialog::ClickCloseBtn() {
    if (!IsBtnActive()) return;
    Close();
    PlayButtonSound();
}

void OptionDialog::ClickDesideBtn() {
    // The switches were saved as they were pressed, so there is nothing left to decide.
    ClickCloseBtn();
}

void OptionDialog::ClickTutorial() {
    if (!TakesPress(IsBtnActive())) return;
    // The scene change empties the layer stack.
    node.Destroy();
    // No member is touched after Destroy; GoTo is given only the scene type.
    menu::GoTo(SceneType::TUTORIAL);
}

void OptionDialog::ClickDebugOff() {
    DebugManager::Instance()->DebugOff();
    ChallengeData::DebugOff();
    // The caption is read back from DebugManager, so it shows the state that DebugOff really left.
    debugBtnText->SetText(DebugManager::Instance()->IsDebug() ? "D:ON" : "D:OFF");
}

}  // namespace brisken
