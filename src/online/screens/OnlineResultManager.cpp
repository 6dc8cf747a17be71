/*
 * Turns the stored outcome of a rival battle into an animated result screen. Open chooses the
 * pictures, writes the outcome to preferences, starts the win or lose animation with its delayed
 * effect, and fills in names and titles from the network's two user records. The battle result,
 * the selected area and both user records must therefore be in place before Open runs. Leaving
 * goes through the scene manager, either from the close button or from the layer handler that
 * OnEnable registers, and the buttons test that same handler before they act.
 */
#include "online/screens/OnlineResultManager.h"

#include <fmt/core.h>

#include "data/GameSaveData.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "frame/widgets/UiClippedController.h"
#include "online/client/OnlineUserData.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineBattlePrefs.h"
#include "promotion/PostShare.h"
#include "rally/MainRacketManager.h"

namespace brisken {
namespace {

constexpr std::string_view AREA_MARK = "area";
constexpr float HEADING_DELAY = 0.2f, HEADING_TIME = 0.5f;
constexpr float OUTCOME_DELAY = 1, WIN_TIME = 0.5f, LOSE_TIME = 1;
constexpr float WIN_TURNS = -1080;  // three turns
constexpr float EFFECT_WAIT = 1;
constexpr int LAST_CHEERING_EFFECT = 2;

// Every two characters after "area" become the area's two digits. A name that finds no picture stays as it was.
std::string AreaPictureName(std::string name, int area) {
    // With area 7, "area03_b03" has "03" as its old digits and becomes "area07_b07". A name
    // without the mark, or with fewer than two characters after it, comes back unchanged.
    const size_t mark = name.find(AREA_MARK);
    if (mark == std::string::npos || mark + AREA_MARK.size() + 2 > name.size()) return name;
    const std::string old = name.substr(mark + AREA_MARK.size(), 2), digits = fmt::format("{:02}", area);
    // The search resumes behind the digits just written, so it ends even when old and new digits
    // are equal.
    for (size_t at = name.find(old); at != std::string::npos; at = name.find(old, at + digits.size())) {
        name.replace(at, old.size(), digits);
    }
    return name;
}

std::string TitleOf(const UserData& user) {
    return OnlineUserData::ComposeTitle(user.achieve1, user.achieve2, user.achieveLink, user.battleWin);
}

}  // namespace

void OnlineResultManager::Open() {
    // Both objects get the picture derived from areaName's texture; the texture that areaNo had is
    // not consulted.
    if (areaName && areaNo) {
        const std::string picture = AreaPictureName(areaName->TextureName(), GameSaveData::GetSelectArea());
        if (pictures::Exists(picture)) {
            areaName->SetTextureName(picture);
            areaNo->SetTextureName(picture);
        }
    }

    // The height is read before it is flattened, because it is the tween's target. Read afterwards
    // it would be 0 and the heading would stay invisible.
    const Vec3 headingScale = finalResultText.LocalScale();
    finalResultText.SetLocalScale({headingScale.x, 0, headingScale.z});
    Tween::ScaleTo(finalResultText, {Y = headingScale.y, TIME = HEADING_TIME, DELAY = HEADING_DELAY, IS_LOCAL = true,
                                     EASE_TYPE = Ease::easeOutBack});

    // The stored result is compared with the player's racket number, so any other value counts as
    // a loss.
    const bool won = GameSaveData::GetNetworkResult() == MainRacketManager::MAIN_PLAYER_RACKET_NO;
    resultSprite->SetPicture(won ? "text_win" : "text_lose");
    // 0 records a win and 1 a loss, the same numbering that picks the entry of resultEffect below.
    Prefs::SetInt(OnlineBattlePrefs::BATTLE_RESULT, won ? 0 : 1);
    if (won) {
        WinProduction();
        backWinEffect->node.SetActive(true);
    } else {
        LoseProduction();
        backEffect->node.SetActive(true);
    }
    // Slot 0 is the player's and slot 1 the rival's, so the two pictures swap sides with the
    // outcome.
    resultMark[0]->SetPicture(won ? "c" : "e");
    resultMark[1]->SetPicture(won ? "e" : "c");
    StartRoutine(PlayEffect(EFFECT_WAIT, won ? 0 : 1));

    const ZedovNetwork& network = *ZedovNetwork::Instance();
    playerNameText[0]->SetLiteral(network.myData.userName);
    playerNameText[1]->SetLiteral(network.rivalData.userName);
    achieveNameText[0]->SetLiteral(TitleOf(network.myData));
    achieveNameText[1]->SetLiteral(TitleOf(network.rivalData));
}

void OnlineResultManager::WinProduction() {
    const Node sprite = resultSprite->node;
    sprite.SetLocalScale({0, 0, 1});
    Tween::ScaleTo(
        sprite, {X = 1, Y = 1, TIME = WIN_TIME, DELAY = OUTCOME_DELAY, IS_LOCAL = true, EASE_TYPE = Ease::easeOutBack});
    Tween::RotateTo(sprite, {Z = WIN_TURNS, TIME = WIN_TIME, DELAY = OUTCOME_DELAY, IS_LOCAL = true,
                             EASE_TYPE = Ease::easeOutExpo});
}

// Transparent at once, then opaque between the first and the second second. Without the first line
// the picture would show during the delay.
void OnlineResultManager::LoseProduction() {
    resultSprite->color = colors::WHITE.WithAlpha(0);
    Tween::ValueTo(resultSprite->node,
                   {FROM = 0.f, TO = 1.f, TIME = LOSE_TIME, DELAY = OUTCOME_DELAY, EASE_TYPE = Ease::linear,
                    CALL_UPDATE_METHOD = Delegate<void(float)>{this, &OnlineResultManager::SetAlpha}});
}

// Called by the lose tween with each new value. It replaces the whole colour, so a tint set
// elsewhere on the sprite is lost.
void OnlineResultManager::SetAlpha(float alpha) {
    resultSprite->color = colors::WHITE.WithAlpha(alpha);
}

// The wait equals OUTCOME_DELAY, so the effect appears as the outcome starts to move. effectNo
// must be a valid index of resultEffect, as at() throws otherwise.
Routine OnlineResultManager::PlayEffect(float wait, int effectNo) {
    co_await Seconds(wait);
    // The sprite's parent is used, since the sprite itself may still be at scale 0 and a child
    // would shrink with it.
    const Node parent = resultSprite->node.Parent();
    Instantiate(resultEffect.at(effectNo), resultEffectAnchor.Position(), math::Euler(0, 0, 0), parent);
    // Open passes 0 or 1, both within the limit, so a loss is cheered as well.
    if (effectNo <= LAST_CHEERING_EFFECT) AudioManager::Instance()->SePlay(Se::CHEER);
}

bool OnlineResultManager::IsActive() {
    return SceneManager::Instance()->IsTopLayer({this, &OnlineResultManager::LayerEnd});
}

void OnlineResultManager::ClickCloseButton() {
    if (!TakesPress(IsActive())) return;
    SceneManager::Instance()->NextScene(SceneType::ONLINE_BATTLE, LoadingManager::FADE_TYPE::OUT);
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
}

void OnlineResultManager::ClickTwitterButton() {
    if (!TakesPress(IsActive())) return;
    PostShare::ToTwitter("", "");
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
}

void OnlineResultManager::ClickLineButton() {
    if (!TakesPress(IsActive())) return;
    PostShare::ToLINE("");
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
}

// Closing by way of the layer stack changes the scene as the close button does, but without the
// press check and the sound.
void OnlineResultManager::LayerEnd(LayerCloseType) {
    SceneManager::Instance()->NextScene(SceneType::ONLINE_BATTLE, LoadingManager::FADE_TYPE::OUT);
}

// The delegate must stay the same as the one in IsActive, or the buttons would no longer find this
// screen on top.
void OnlineResultManager::OnEnable() {
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &OnlineResultManager::LayerEnd});
}

}  // namespace brisken
