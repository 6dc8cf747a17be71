/*
 * Fills an entrant's plate, greys it when the entrant is out and spins it for the draw. SetData
 * comes first: it resets colours, angle and callbacks and sets isInit, without which StartRoulette
 * does nothing. SetRouletteData then gives the names and the number of turns, StartRoulette sets
 * the plate going, and OnUpdate turns it until its own name is in front and calls OnStopRoulette.
 * The slots in userNo decide the plate's picture during the spin.
 */
#include "tournament/TournamentUserData.h"

#include "data/ColorPalet.h"
#include "data/GameDataParams.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/widgets/UiButtonController.h"
#include "frame/widgets/UiSlicedController.h"
#include "online/client/OnlineUserData.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

constexpr const char* OTHERS_PLATE = "underlay37";
constexpr const char* OWN_PLATE = "underlay38";
constexpr const char* BLANK_CAPTION = "ーーーー";
constexpr Color PLATE_WHITE = ColorPalet::white;
constexpr Color PLATE_GRAY = ColorPalet::gray;
constexpr float LOSE_FADE_TIME = 0.5f;
constexpr float TURN_DEGREES = -360;

float CaptionWidth(std::string_view caption) {
    const int length = strings::Length(caption);
    return length <= 4 ? 211 : length == 5 ? 250 : 332;
}

std::string CaptionOf(int prefecture, GameSaveData::TournamentType type) {
    const auto& addresses = OnlineUserData::AddressList;
    // An unknown prefecture counts as 0, which has a fixed region name at the national level: -1
    // gives "北海道東北代表" there.
    if (prefecture < 0 || prefecture >= std::ssize(addresses)) prefecture = 0;
    if (type == GameSaveData::TournamentType::NATIONAL_COMPE)
        return (prefecture == 0 ? std::string("北海道東北") : GameDataParams::GetRegionalName(prefecture)) + "代表";
    return std::string(addresses[prefecture]) + "代表";
}

}  // namespace

void TournamentUserData::SetData(int no, std::string name, int prefecturesNo, int, Delegate<void(int)> clickCall,
                                 Delegate<void(std::string)> onStopRoulette, bool own, bool init,
                                 TournamentType tournamentType) {
    btnNo = no;
    userName = std::move(name);
    for (const Ref<Text>& label : userNameText)
        if (label) label->SetLiteral(init ? "" : userName);
    SetPlate(!init && own ? OWN_PLATE : OTHERS_PLATE);
    clickCallBack = clickCall;
    if (button) {
        // The plate is filled again for later brackets, so the old handler goes first, or one tap
        // would call Click several times.
        button->RemoveClickEvent();
        button->AddClickEvent({this, &TournamentUserData::Click});
    }
    // When the bracket was drawn with the player already out this is 8, which matches no plate, so
    // PlateFor gives the others' picture for slots 0 to 7.
    ownPtNo = GameSaveData::GetTournamentPtNo();
    userNo = {btnNo, btnNo};
    SetWhite();
    loseAnimation = false;
    isInit = true;
    if (button) button->node.SetLocalEuler({0, 0, 0});
    OnStopRoulette = onStopRoulette;

    const bool showsCaption = tournamentType != TournamentType::PREFECTURAL_COMPE;
    if (dataBack) dataBack->node.SetActive(showsCaption);
    // Kept even when the plate starts blank, since OnUpdate shows it once the spin has settled.
    data = showsCaption ? CaptionOf(prefecturesNo, tournamentType) : "";
    if (!showsCaption) return;
    ShowCaption(init ? BLANK_CAPTION : data);
}

void TournamentUserData::Click() {
    if (clickCallBack) clickCallBack(btnNo);
}

void TournamentUserData::ShowCaption(const std::string& caption) {
    if (dataText) dataText->SetText(caption);
    if (dataBack) dataBack->SetDimensionsX(CaptionWidth(caption));
}

// A greying reaches everything on the plate and its caption, both faces included, and the plate object stays
// between visits: all of it turns white again.
void TournamentUserData::SetWhite() {
    for (const Node& part : {button ? button->node : Node{}, dataBack ? dataBack->node : Node{}}) {
        if (!part) continue;
        // Running fades are stopped first, or they would go on greying what is turned white here.
        // Each drawable keeps its own alpha.
        Tween::StopWithChildren(part);
        for (const Ref<Drawable>& drawable : part.GetAllInChildren<Drawable>(true))
            drawable->SetColor(PLATE_WHITE.WithAlpha(drawable->GetAlpha()));
    }
}

void TournamentUserData::Lose(bool animation, float delay) {
    // Only the request is noted here, and StartLoseAnimation carries it out. SetData clears a
    // waiting request, so Lose has to come after it.
    if (animation) {
        loseAnimation = true;
        loseAnimationDelay = delay;
        return;
    }
    // A fade still waiting would turn the plate white again first.
    if (userNameText[0]) Tween::Stop(userNameText[0]->node);
    if (button) Tween::Stop(button->GetSprite()->node);
    if (dataBack) Tween::Stop(dataBack->node);
    if (userNameText[0]) userNameText[0]->SetColor(PLATE_GRAY);
    if (button) button->SetColor(PLATE_GRAY);
    if (dataBack) dataBack->SetColor(PLATE_GRAY);
}

void TournamentUserData::StartLoseAnimation() {
    if (!loseAnimation) return;
    loseAnimation = false;
    const auto grey = [this](Node target) {
        Tween::Stop(target);
        Tween::ColorTo(target, {COLOR = PLATE_GRAY, TIME = LOSE_FADE_TIME, DELAY = loseAnimationDelay});
    };
    // The fade then runs from white even if the plate was already grey, and during the delay the
    // entrant still looks undefeated.
    SetWhite();
    if (userNameText[0]) grey(userNameText[0]->node);
    if (button) grey(button->GetSprite()->node);
    if (dataBack && dataBack->node.IsActive()) grey(dataBack->node);
}

void TournamentUserData::SetRouletteData(int ptNo, std::string, int turns, std::vector<std::string> nameList,
                                         std::vector<int> noList) {
    // This is the starting position in the name list, not the plate's own slot. It may lie beyond
    // the list, as OnUpdate steps and wraps it before use: 6 with four names gives (6 + 2) % 4 =
    // 0.
    rouletteNo = ptNo;
    rouletteNum = turns;
    rouletteNameList = std::move(nameList);
    rouletteNoList = std::move(noList);
}

void TournamentUserData::StartRoulette() {
    if (!isInit) return;
    isRouletteAnimation = true;
    rouletteDelayTime = ROULETTE_DELAY_TIME;
    rotTime = rotSeTime = 0;
    isRouletteChangeName = isRouletteChangeColor = false;
}

void TournamentUserData::SetRouletteNameList(std::vector<int> noList, std::vector<std::string> nameList) {
    // The two lists are paired by index. They may be replaced during a spin, because rouletteNo is
    // wrapped to the new length before the next name is read.
    rouletteNoList = std::move(noList);
    rouletteNameList = std::move(nameList);
}

// The plate's two faces are one board: its picture is the same on both.
void TournamentUserData::SetPlate(std::string_view picture) {
    if (button) button->SetTextureName(picture);
    if (backPlate) backPlate->SetPicture(picture);
}

std::string_view TournamentUserData::PlateFor(int slot) const {
    return slot == ownPtNo ? OWN_PLATE : OTHERS_PLATE;
}

void TournamentUserData::OnUpdate() {
    if (!isInit || !isRouletteAnimation) return;
    const float delta = Time::Delta();
    rouletteDelayTime -= delta;
    if (rouletteDelayTime > 0) return;

    // At 1.75 units a second, a turn of 0.5 units takes about 0.29 s.
    rotTime += ROULETTE_SPEED * delta;
    // Only the plate of slot 7 makes the sound, once every half turn, so plates spinning together
    // do not each play it.
    if (btnNo == 7) {
        rotSeTime += ROULETTE_SPEED * delta;
        if (rotSeTime >= ROT_TIME * 0.5f) {
            rotSeTime = 0;
            AudioManager::Instance()->SePlay(Se::SE_TURN_OVER);
        }
    }
    if (button) button->node.SetLocalEuler({rotTime / ROT_TIME * TURN_DEGREES, 0, 0});

    const int names = static_cast<int>(std::min(rouletteNameList.size(), rouletteNoList.size()));
    // At a quarter turn, 0.125 units or -90 degrees, the plate is edge-on, so names can change
    // unseen. The back comes into view next and the front after it, so each turn uses two names
    // and the index moves by two: with four names, 3 becomes 1 in front and 2 behind.
    if (rotTime >= ROT_TIME * 0.25f && !isRouletteChangeName) {
        --rouletteNum;
        if (names > 0) rouletteNo = (rouletteNo + 2) % names;
        // On the last turn only the front gets the own name; the back still carries the name from
        // the turn before. With no names at all, the own name shows at once but the plate spins
        // until its turns are used up.
        if (rouletteNum <= 0 || names == 0) {
            if (userNameText[0]) userNameText[0]->SetLiteral(userName);
            userNo[0] = btnNo;
        } else {
            if (userNameText[0]) userNameText[0]->SetLiteral(rouletteNameList[rouletteNo]);
            userNo[0] = rouletteNoList[rouletteNo];
            const int next = (rouletteNo + 1) % names;
            if (userNameText[1]) userNameText[1]->SetLiteral(rouletteNameList[next]);
            userNo[1] = rouletteNoList[next];
        }
        SetPlate(PlateFor(userNo[1]));
        isRouletteChangeName = true;
        isRouletteChangeColor = false;
    }
    // At -270 degrees the plate is edge-on again and the front returns, so the picture changes to
    // suit the front's slot. A frame long enough to pass several marks still runs these steps in
    // order.
    if (rotTime >= ROT_TIME * 0.75f && !isRouletteChangeColor) {
        SetPlate(PlateFor(userNo[0]));
        isRouletteChangeColor = true;
    }
    if (rotTime >= ROT_TIME) {
        isRouletteChangeName = false;
        rotTime = 0;
        if (button) button->node.SetLocalEuler({0, 0, 0});
        SetPlate(PlateFor(userNo[0]));
        const bool showsOwnName = !userNameText[0] || userNameText[0]->GetText() == userName;
        // If the turns are set to zero after the quarter mark, another name may still be in front;
        // the plate then makes one more turn to bring up its own.
        if (rouletteNum > 0 || !showsOwnName) return;
        // Settled, the plate holds its own entrant on both faces, as one filled without the roulette does: the back
        // would otherwise keep the name of another entrant of the bracket.
        if (userNameText[1]) userNameText[1]->SetLiteral(userName);
        userNo[1] = btnNo;
        if (dataBack && dataBack->node.IsActiveSelf()) ShowCaption(data);
        // Cleared before the callback, so that IsRouletteAnimation already answers false inside
        // it.
        isRouletteAnimation = false;
        if (OnStopRoulette) OnStopRoulette(userName);
    }
}

void TournamentUserData::OnDisable() {
    // A spin cut short here does not resume and does not call OnStopRoulette. SetData puts the
    // angle and the names right before the next one.
    isRouletteAnimation = false;
}

}  // namespace brisken
