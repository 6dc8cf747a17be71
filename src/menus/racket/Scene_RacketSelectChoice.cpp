// Picking a racket and its colour, and two people's turns at it.
#include <algorithm>

#include "engine/storage/Prefs.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/scroll/ScrollManager.h"
#include "frame/widgets/ObjectStress.h"
#include "frame/widgets/UiButtonController.h"
#include "frame/widgets/UiSpriteController.h"
#include "menus/MenuFlow.h"
#include "menus/racket/PleaseChoiceRacket.h"
#include "menus/racket/RacketSelectButton.h"
#include "menus/racket/RacketSelectManager.h"
#include "menus/racket/Scene_RacketSelect.h"
#include "online/client/ZedovNetwork.h"

namespace brisken {
namespace {

using GameSaveData::MainGameMode;

constexpr float DIMMED = 0.5f;

Action JumpTo(SceneType scene) {
    return [scene] { SceneManager::Instance()->NextScene(scene); };
}

// The tournament takes an online profile, which the event selection registers.
void JumpToTournament() {
    const bool hasProfile = Prefs::GetInt(ZedovNetwork::DEFINE_SIGN_UP) != 0;
    // The mode changes only when the tournament really follows; without a profile the current mode
    // is kept.
    if (hasProfile) GameSaveData::SetSelectMainGameMode(MainGameMode::TOURNAMENT);
    SceneManager::Instance()->NextScene(hasProfile ? SceneType::TOURNAMENT : SceneType::EVENT_SELECT);
}

void OpenHint(const std::string& text, const char* jumpCaption, Action jump) {
    // Captions and callbacks go in pairs: the first button has an empty action and just closes,
    // the second jumps.
    DM::Instance()->OpenDialog(DialogKind::HINT, {DM::DIALOG_TEXT = text, DM::BUTTON_TEXT = {"とじる", jumpCaption},
                                                  DM::CALL_BACK = {Action(), jump}});
}

}  // namespace

bool Scene_RacketSelect::IsCpuBattle() {
    return GameSaveData::CheckSelectGameMode(MainGameMode::SINGLE) || GameSaveData::GetCpuNum() == 1;
}

bool Scene_RacketSelect::IsAllPlayerDecision() const {
    // Entries beyond memberNum are left out, so unused places can't hold up the match.
    return std::all_of(isDecisionPlayer.begin(), isDecisionPlayer.begin() + memberNum, std::identity());
}

int Scene_RacketSelect::GetNoDecisionPlayerNo() const {
    for (int no = 0; no < memberNum; ++no) {
        if (!isDecisionPlayer[no]) return no;
    }
    // Also the answer when everyone has decided, so callers check IsAllPlayerDecision first if the
    // difference matters.
    return 0;
}

Ref<RacketSelectButton> Scene_RacketSelect::ButtonOf(int racketNo) const {
    for (const Ref<RacketSelectButton>& button : selectButton) {
        if (button->RacketNo() == racketNo) return button;
    }
    // An empty Ref means that no cell has this racket or that the grid is not filled yet; callers
    // test for it. CheckUnlockRacket treats it as locked.
    return {};
}

bool Scene_RacketSelect::CheckUnlockRacket(int racketNo) const {
    const Ref<RacketSelectButton> button = ButtonOf(racketNo);
    return button && button->IsUnlock();
}

void Scene_RacketSelect::MoveFrameTo(int racketNo) {
    // On the first entry the grid is not filled yet.
    if (const Ref<RacketSelectButton> button = ButtonOf(racketNo))
        menu::MoveOnto(selectClubFrame, button->frame->node, {0, 0, -1});
}

void Scene_RacketSelect::PreviewStored(int playerNo) {
    const int racketNo = GameSaveData::GetSelectRacketNo(playerNo);
    racketSelectManager->CreateRacket(racketNo, RACKET_COLOR_TYPE(GameSaveData::GetSelectRacketColor(playerNo)));
    MoveFrameTo(racketNo);
    ShowCollaboObj(racketNo);
}

void Scene_RacketSelect::SetDecisionEnabled(bool canDecide) {
    decisionButton->SetColorA(canDecide ? 1 : DIMMED);
    decisionButtonStress->SetEnabled(canDecide);
    // An effect halted midway would otherwise leave the button at whatever scale it had reached.
    if (!canDecide) decisionButtonStress->ResetScale();
}

void Scene_RacketSelect::ClickRacketSelectButton(int no, int racketNo) {
    if (!TakesPress(IsActive()) || scrollManager->IsButtonInvalid()) return;
    // When two people have both confirmed, a tap only makes a sound. Against the CPU all are
    // decided from the start, so that case is let through separately.
    if (!IsAllPlayerDecision() || IsCpuBattle()) {
        const bool unlock = selectButton[no]->IsUnlock();
        // The first tap on a locked racket previews it; a tap on the locked racket already in the
        // preview explains how to get it.
        if (unlock || racketNo != racketSelectManager->GetSelectRacketNo()) {
            SelectRacket(no, racketNo, unlock);
        } else {
            OpenUnlockHint(racketNo);
        }
        ShowCollaboObj(racketNo);
    }
    PlayButtonSound();
}

void Scene_RacketSelect::OpenUnlockHint(int racketNo) {
    using GameDataParams::RACKET_TOURNAMENT_UNLOCK_DESC;
    using GameDataParams::RACKET_UNLOCK_DESC;
    if (RACKET_UNLOCK_DESC.contains(racketNo)) {
        OpenHint(RACKET_UNLOCK_DESC.at(racketNo), "全国遠征へ", JumpTo(SceneType::ONLINE_BATTLE));
    } else if (RACKET_TOURNAMENT_UNLOCK_DESC.contains(racketNo)) {
        OpenHint(RACKET_TOURNAMENT_UNLOCK_DESC.at(racketNo), "トーナメント", [] { JumpToTournament(); });
    } else {
        OpenHint("ガチャで獲得することで\n解放されます", "ガチャへ", JumpTo(SceneType::GACHA));
    }
}

// Another tap on the same racket switches between its first colour and, if that is owned, its second.
GameSaveData::RACKET_COLOR_TYPE Scene_RacketSelect::ColorAfterTap(int no, int racketNo) const {
    // With both colours owned, taps on one racket give COLOR_0, COLOR_1, then COLOR_0 again,
    // because the second colour is shown only when the last one was COLOR_0.
    const bool isRepeat = isSelectRacketPen[nowPlayerNo] && racketNo == currentChooseNo;
    const bool showsSecond = isRepeat && selectButton[no]->IsUnlockOtherColor() &&
                             arrayRacketColorType[nowPlayerNo] == RACKET_COLOR_TYPE::COLOR_0 &&
                             GameSaveData::IsUnlockRacket(racketNo, RACKET_COLOR_TYPE::COLOR_1);
    return showsSecond ? RACKET_COLOR_TYPE::COLOR_1 : RACKET_COLOR_TYPE::COLOR_0;
}

void Scene_RacketSelect::SelectRacket(int no, int racketNo, bool unlock) {
    // ColorAfterTap compares with the previous pick, so it has to run before the colour,
    // isSelectRacketPen and currentChooseNo are overwritten below.
    const RACKET_COLOR_TYPE color = unlock ? ColorAfterTap(no, racketNo) : RACKET_COLOR_TYPE::COLOR_0;
    arrayRacketColorType[nowPlayerNo] = color;
    racketSelectManager->CreateRacket(racketNo, color);

    if (IsCpuBattle()) {
        // The own choice is what the area and start buttons check. A multi match against the CPU
        // also writes member 0's slot below, which the table button checks; single mode writes
        // only the own choice.
        GameSaveData::SetSelectRacketNo(racketNo, color, OWN_CHOICE);
    } else {
        const Node mark = playerMark[nowPlayerNo]->node;
        menu::MoveOnto(mark, selectButton[no]->frame->node, mark.LocalPosition());
        mark.SetActive(true);
        SetDecisionEnabled(true);
    }
    if (!GameSaveData::CheckSelectGameMode(MainGameMode::SINGLE))
        GameSaveData::SetSelectRacketNo(racketNo, color, nowPlayerNo);

    isSelectRacketPen[nowPlayerNo] = true;
    currentChooseNo = racketNo;
    MoveFrameTo(racketNo);
    // The frame is hidden for a person who has not picked yet, so the first pick has to show it.
    selectClubFrame.SetActive(true);
}

bool Scene_RacketSelect::AcceptsStoredRacket(int playerNo) {
    // Judges the racket in the save data, where locked ones are stored too. A refusal opens a
    // dialog, so this is more than a query.
    if (CheckUnlockRacket(GameSaveData::GetSelectRacketNo(playerNo))) return true;
    OpenDialogSeleCanNotUseRacket();
    return false;
}

void Scene_RacketSelect::OpenDialogSeleCanNotUseRacket() {
    DM::Instance()->OpenDialog({DM::DIALOG_TEXT = "解放されていないラケットが\n選択されています"});
}

void Scene_RacketSelect::ClickDecisionButton() {
    if (!TakesPress(IsActive()) || !isSelectRacketPen[nowPlayerNo] || !AcceptsStoredRacket(nowPlayerNo)) return;
    isDecisionPlayer[nowPlayerNo] = true;
    playerButton[nowPlayerNo]->SetColorA(1);
    if (IsAllPlayerDecision()) {
        // The last confirmation swaps the prompt for the player buttons, through which either
        // person can choose again.
        ShowChoosing(false);
    } else {
        ChangePlayer(GetNoDecisionPlayerNo());
    }
    // Without this, someone who comes back to choose again and taps the racket confirmed last
    // would have it counted as a repeat, which could switch its colour.
    currentChooseNo = -1;
    PlayButtonSound();
}

void Scene_RacketSelect::ClickPlayerButton(int no) {
    if (!TakesPress(IsActive())) return;
    // Only this person's decision is withdrawn. The other stays confirmed, so one more
    // confirmation completes the choice.
    isDecisionPlayer[no] = false;
    playerButton[no]->SetColorA(DIMMED);
    ShowChoosing(true);
    ChangePlayer(no);
    PlayButtonSound();
}

void Scene_RacketSelect::ShowChoosing(bool isChoosing) {
    pleaseChoiceClub->node.SetActive(isChoosing);
    scrollManager->ShowScrollBar(isChoosing);
    for (const Ref<UiButtonController>& button : playerButton) button->node.SetActive(!isChoosing);
}

void Scene_RacketSelect::ChangePlayer(int no) {
    nowPlayerNo = no;
    // Moves the frame onto the stored racket even if this person has not tapped one; the lines
    // below then hide it and dim the decision button.
    PreviewStored(no);
    const bool hasPicked = isSelectRacketPen[no];
    selectClubFrame.SetActive(hasPicked);
    playerMark[no]->node.SetActive(hasPicked);
    SetDecisionEnabled(hasPicked);
    pleaseChoiceClub->SetPlayer(no);
}

}  // namespace brisken
