/*
 * Opens and closes an entrant's card in timed steps. Show fills the labels from the saved data,
 * ShowInvoke pops the dialog up and CreateSelectRacket adds the racket; ClickHide leads through
 * Hide to HideInvoke. Two flags keep the steps apart: showOkFlg is down from Show until
 * HideInvoke, and deleteOkFlg goes up only once the racket step has run. OnEnable drops waiting
 * steps and returns to the closed state.
 */
#include "tournament/TournamentUser.h"

#include <fmt/format.h>

#include "data/GameDataParams.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "online/client/OnlineUserData.h"
#include "online/client/UserData.h"
#include "rally/racket/RacketScript.h"
#include "tournament/Scene_Tournament.h"
#include "tournament/TournamentRewardDialog.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

// Counted from Show, the dialog starts to grow at 0.1 s, is full at 0.3 s and gets its racket at
// 0.35 s. HIDE_DELAY outlasts POP_TIME so that the dialog is switched off only after it has
// shrunk.
constexpr float SHOW_DELAY = 0.1f;
constexpr float POP_TIME = 0.2f;
constexpr float RACKET_DELAY = 0.25f;
constexpr float HIDE_DELAY = 0.3f;

// A stored number beyond its list shows the list's first word.
std::string_view WordOf(const auto& list, int index) {
    return list[index >= 0 && index < std::ssize(list) ? index : 0];
}

void Write(const Ref<Text>& text, std::string_view value) {
    if (text) text->SetText(value);
}

}  // namespace

void TournamentUser::Show(int userNo) {
    if (!showOkFlg || userNo < 0 || userNo >= Scene_Tournament::USER_NUM) return;
    if (Frame) Frame.SetActive(true);
    deleteOkFlg = false;
    showOkFlg = false;

    // The reader gives the default title for the win count when a word or the link is unknown.
    const UserData user = GameSaveData::GetTournamentUserData(userNo);
    Write(textAchieve, OnlineUserData::ComposeTitle(user.achieve1, user.achieve2, user.achieveLink, user.battleWin));
    // Another player's name is drawn as it stands, never read as markup.
    if (textName) textName->SetLiteral(user.userName);
    Write(textGender, WordOf(OnlineUserData::GenderList, user.gender));
    Write(textSubject, WordOf(OnlineUserData::SubjectList, user.subject));
    Write(textClub, WordOf(OnlineUserData::ClubList, user.club));
    Write(textAddress, WordOf(OnlineUserData::AddressList, user.address));
    Write(textAge, fmt::format("{}才", user.age));
    Write(textBattle, fmt::format("{}勝{}敗", user.battleWin, user.battleLose));
    // Kept in members because CreateSelectRacket needs them about 0.35 s later, when `user` is
    // gone.
    kindRacket = user.kindPen;
    penColor = user.color;
    CallAfter(SHOW_DELAY, {this, &TournamentUser::ShowInvoke});
}

void TournamentUser::ShowInvoke() {
    showFlg = true;
    if (dialog) {
        Tween::Stop(dialog);
        dialog.SetLocalScale({0, 0, dialog.LocalScale().z});
        Tween::ScaleTo(dialog, {X = 1.f, Y = 1.f, TIME = POP_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
        dialog.SetActive(true);
    }
    // Models are kept between cards, so the last entrant's racket would otherwise show until the
    // new one is ready.
    HideSelectPen();
    CallAfter(RACKET_DELAY, {this, &TournamentUser::CreateSelectRacket});
}

void TournamentUser::CreateSelectRacket() {
    // A card that has not yet been active takes calls before its created step.
    if (selectRacketObj.empty()) selectRacketObj.assign(GameDataParams::GetRacketNum(), Node{});
    const int no = kindRacket >= 0 && kindRacket < std::ssize(selectRacketObj) ? kindRacket : 0;
    Node& model = selectRacketObj[no];
    if (!model) model = TournamentRewardDialog::CreateRacket(no, selectPenAnchor);
    if (model) {
        // The model is shared by all entrants with this racket, so its colour is set again each
        // time; an unknown colour becomes 0.
        const bool knownColor = penColor >= 0 && penColor < static_cast<int>(GameSaveData::RACKET_COLOR_TYPE::MAX);
        if (const Ref<RacketScript> racket = model.Get<RacketScript>()) racket->ChangeColor(knownColor ? penColor : 0);
    }
    for (const Node& other : selectRacketObj) {
        if (other) other.SetActive(other == model);
    }
    // Set even when no model could be made, or the card could not be closed.
    deleteOkFlg = true;
}

void TournamentUser::HideSelectPen() {
    for (const Node& model : selectRacketObj) {
        if (model) model.SetActive(false);
    }
}

void TournamentUser::ClickHide() {
    // A tap before the racket step is ignored; otherwise that step would still run on the closing
    // card and raise deleteOkFlg again.
    if (!deleteOkFlg) return;
    deleteOkFlg = false;  // a second tap while it shrinks closes nothing more
    showFlg = false;
    PlayButtonSound();
    Hide();
}

void TournamentUser::Hide() {
    if (Frame) Frame.SetActive(false);
    if (dialog)
        Tween::ScaleTo(dialog, {X = 0.f, Y = 0.f, TIME = POP_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    CallAfter(HIDE_DELAY, {this, &TournamentUser::HideInvoke});
}

void TournamentUser::HideInvoke() {
    if (dialog) dialog.SetActive(false);
    showOkFlg = true;
}

void TournamentUser::OnCreate() {
    // A card called before this step may already hold models, which a second assign would drop.
    if (selectRacketObj.empty()) selectRacketObj.assign(GameDataParams::GetRacketNum(), Node{});
    if (dialog) dialog.SetActive(false);
    if (Frame) Frame.SetActive(false);
}

void TournamentUser::OnEnable() {
    for (const Action& step :
         {Action{this, &TournamentUser::ShowInvoke}, Action{this, &TournamentUser::CreateSelectRacket},
          Action{this, &TournamentUser::HideInvoke}}) {
        CancelCall(step);
    }
    if (dialog) {
        Tween::Stop(dialog);
        dialog.SetActive(false);
    }
    if (Frame) Frame.SetActive(false);
    showFlg = false;
    deleteOkFlg = false;
    // Set here because a cancelled HideInvoke can no longer do it, and Show would refuse every
    // later card.
    showOkFlg = true;
}

}  // namespace brisken
