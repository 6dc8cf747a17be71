/*
 * Builds the sound panel: one button that calls ClickConfigBtn, and the music and voice switches
 * to its left.
 */
#include "frame/templates/SoundPanel.h"

#include "frame/SoundManager.h"
#include "frame/kit/Kit.h"

namespace brisken {

Ref<SoundManager> AddSoundPanel(Node parent, At at) {
    const Node root = parent.AddChild("SoundPanel", at);
    // Stays inactive until both button fields are filled, so the panel only comes on fully wired.
    root.SetActive(false);
    const auto panel = root.Add<SoundManager>();
    // The switches are 88 wide and 104 apart, which leaves 16 between them.
    panel->configBtnlist = {
        kit::RoundButton(
            root,
            {.at = {-110, 0}, .size = 88, .icon = "icon_music", .onClick = {panel, &SoundManager::ClickMusicBtn}}),
        kit::RoundButton(
            root,
            {.at = {-214, 0}, .size = 88, .icon = "icon_voice", .onClick = {panel, &SoundManager::ClickVoiceBtn}}),
    };
    panel->soundBtn = kit::RoundButton(root, {.onClick = {panel, &SoundManager::ClickConfigBtn}});
    root.SetActive(true);
    return panel;
}

}  // namespace brisken
