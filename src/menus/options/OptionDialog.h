#pragma once

#include "frame/SimpleDialogBase.h"

namespace brisken {

class Text;
class UiButtonController;
class UiSlicedController;

// The three sound switches and, on the title, the way into the tutorial.
class OptionDialog : public SimpleDialogBase {
public:
    enum class ButtonType { bgm, se, voice };

    static constexpr char PAD_ON[] = "pad_on", PAD_OFF[] = "pad_off";

    Ref<UiButtonController> bgmButton, seButton, voiceButton;
    Node tutorial;
    Ref<UiSlicedController> back;  // hangs from its top edge
    Node underBtn;
    Ref<Text> debugBtnText;

    void OpenDialog();
    void ClickToggleButton(ButtonType type);
    void ClickCloseBtn();
    void ClickDesideBtn();
    void ClickTutorial();
    void ClickDebugOff();

    void OnCreate() override;

private:
    void ShowSwitches();
    void ToggleBgm();
    void ToggleSe();
    void ToggleVoice();

    bool bgmPlay = true, sePlay = true, voicePlay = true;
};

}  // namespace brisken
