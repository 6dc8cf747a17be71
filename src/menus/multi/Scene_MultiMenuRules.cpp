// The first page: who plays, and for how many points and games.
#include <fmt/core.h>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "data/PrefsAccess.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/PlacementExtensions.h"
#include "menus/MenuFlow.h"
#include "menus/multi/Scene_MultiMenu.h"

namespace brisken {
namespace {

// The values are the button numbers and are also what the preference stores, so reordering them
// would change the meaning of saved choices.
enum Mode { AGAINST_CPU, TWO_PEOPLE, MODE_NUM };

int SavedChoice(const char* key, size_t choices) {
    // The upper bound is the last index: five choices allow 0 to 4.
    return Prefs::GetIntInRange(key, 0, static_cast<int>(choices) - 1);
}

}  // namespace

void Scene_MultiMenu::Row::Highlight(int no) const {
    // Only x moves, so the frame keeps the height of its own row. A number without an anchor
    // throws from at().
    SetLocalPositionX(selectFrame, buttonAnchor.at(no).LocalPosition().x);
    for (int i = 0; i < std::ssize(buttonSprite); ++i) buttonSprite[i]->color = i == no ? SELECT_COLOR : colors::WHITE;
}

void Scene_MultiMenu::Init_GameSelect() {
    // Uses the setters rather than the click handlers, which would play a sound for each row. Each
    // setter also copies its choice into GameSaveData, so the match has valid rules even if
    // nothing is pressed.
    SetModeNo(SavedChoice(PREF_SETTING_MODE, MODE_NUM));
    SetPointNo(SavedChoice(PREF_SETTING_POINT, GameDataParams::GAME_POINT.size()));
    SetSetNo(SavedChoice(PREF_SETTING_SET, GameDataParams::GAME_NUM.size()));
    SetCpuStrengthNo(SavedChoice(PREF_SETTING_CPU_STRENGTH, CPU_STRENGTH_NAMES.size()));
}

void Scene_MultiMenu::SetModeNo(int no) {
    Prefs::SetInt(PREF_SETTING_MODE, no);
    modeRow.Highlight(no);
    // The CPU takes one of the seats: with MAX_PLAYER_NUM at 2, AGAINST_CPU gives one player and
    // one CPU, and TWO_PEOPLE gives two players and none.
    const int cpuNum = no == AGAINST_CPU ? 1 : 0;
    GameSaveData::SetMemberNum(GameDataParams::MAX_PLAYER_NUM);
    GameSaveData::SetPlayerNum(GameDataParams::MAX_PLAYER_NUM - cpuNum);
    GameSaveData::SetCpuNum(cpuNum);
    cpuStrengthDisableObj.SetActive(no == TWO_PEOPLE);
}

void Scene_MultiMenu::SetPointNo(int no) {
    Prefs::SetInt(PREF_SETTING_POINT, no);
    pointRow.Highlight(no);
    // GAME_POINT and MAX_SCORE are read with the same index, so they must keep the same length and
    // order.
    GameSaveData::SetGamePoint(GameDataParams::GAME_POINT.at(no));
    GameSaveData::SetMaxPoint(GameDataParams::MAX_SCORE.at(no));
}

void Scene_MultiMenu::SetSetNo(int no) {
    Prefs::SetInt(PREF_SETTING_SET, no);
    setRow.Highlight(no);
    // SetGameNo reads the same GAME_NUM table, but stores its value under another setting.
    GameSaveData::SetMainGameSetSetting(GameDataParams::GAME_NUM.at(no));
}

void Scene_MultiMenu::SetGameNo(int no) {
    Prefs::SetInt(PREF_SETTING_GAME, no);
    gameRow.Highlight(no);
    GameSaveData::SetMainGameGameSetting(GameDataParams::GAME_NUM.at(no));
}

void Scene_MultiMenu::SetCpuStrengthNo(int no) {
    Prefs::SetInt(PREF_SETTING_CPU_STRENGTH, no);
    // Only this setter changes the strength in force. The dialog works on newStrengthNo until the
    // player confirms.
    originStrengthNo = no;
    GameSaveData::SetCpuStrength(no);
    for (int level = 0; level < std::ssize(cpuStrengthObj); ++level) cpuStrengthObj[level].SetActive(level == no);
}

void Scene_MultiMenu::ClickModeButton(int no) {
    if (!TakesPress(IsActive())) return;
    SetModeNo(no);
    PlayButtonSound();
}

void Scene_MultiMenu::ClickPointButton(int no) {
    if (!TakesPress(IsActive())) return;
    SetPointNo(no);
    PlayButtonSound();
}

void Scene_MultiMenu::ClickSetButton(int no) {
    if (!TakesPress(IsActive())) return;
    SetSetNo(no);
    PlayButtonSound();
}

void Scene_MultiMenu::ClickGameButton(int no) {
    if (!TakesPress(IsActive())) return;
    SetGameNo(no);
    PlayButtonSound();
}

void Scene_MultiMenu::OpenCpuStrengthDialog() {
    if (!TakesPress(IsActive())) return;
    cpuStrengthDialog.SetActive(true);
    // Marks the current strength through the click handler, which also resets newStrengthNo and
    // plays the sound. Confirming without a choice therefore changes nothing.
    ClickCpuStrengthSelectButton(originStrengthNo);
    cpuStrengthText->SetText(fmt::format("現在は「<color=#FFFF00>{}</color>」に\n設定されています",
                                         CPU_STRENGTH_NAMES.at(originStrengthNo)));
}

void Scene_MultiMenu::ClickCpuStrengthSelectButton(int no) {
    if (!TakesPress(IsActive())) return;
    // Held here only, so closing the dialog drops the mark: the next opening starts from
    // originStrengthNo again.
    newStrengthNo = no;
    menu::MoveOnto(cpuStrengthSelectFrame, cpuStrengthAnchor.at(no));
    PlayButtonSound();
}

void Scene_MultiMenu::ClickCpuStrengthDecisionButton() {
    if (!TakesPress(IsActive())) return;
    SetCpuStrengthNo(newStrengthNo);
    // Plays the button sound as well, so none is played here.
    CloseCpuStrengthDialog();
}

void Scene_MultiMenu::CloseCpuStrengthDialog() {
    if (!TakesPress(IsActive())) return;
    cpuStrengthDialog.SetActive(false);
    PlayButtonSound();
}

}  // namespace brisken
