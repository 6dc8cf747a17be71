/*
 * Shows the card of a player picked in the ranking. Show cleans its own copy of the record and
 * writes the texts, OpenPanel unfolds the card 0.1 s later, and ShowRacket adds the racket 0.25 s
 * after that. Three flags keep the steps apart: showOkFlg admits a new card only after the last
 * has closed, showFlg marks it as open, and deleteOkFlg allows a click to close it only once the
 * racket step is done.
 */
#include "online/screens/OnlineRankingUser.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "online/client/OnlineUserData.h"
#include "online/screens/OnlineUser.h"
#include "rally/racket/RacketListManager.h"
#include "rally/racket/RacketScript.h"

namespace brisken {
namespace {

// The card is smaller than the racket picker, whose size the table's poses are made for.
constexpr float CARD_RACKET_SCALE = 0.83f;
constexpr float PANEL_DELAY = 0.1f;
constexpr float RACKET_DELAY = 0.25f;
constexpr float SCALE_TIME = 0.2f;
constexpr float CLOSE_WAIT = 0.3f;

bool IsIndexOf(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

// Another player's record may hold any number: one beyond either end of its list shows the list's first word.
std::string_view WordOf(const auto& list, int index) {
    return list[IsIndexOf(list, index) ? index : 0];
}

void Write(const Ref<Text>& text, std::string_view value) {
    if (text) text->SetText(value);
}

}  // namespace

void OnlineRankingUser::Show(UserData user, int index) {
    // Refuses a second card from the moment one is accepted until Closed runs. This also covers
    // the first 0.1 s, when showFlg is not yet set.
    if (!showOkFlg) return;
    if (Frame) Frame.SetActive(true);
    deleteOkFlg = false;
    showOkFlg = false;

    // Nor can an age or a count be below nothing.
    user.age = std::max(user.age, 0);
    user.battleWin = std::max(user.battleWin, 0);
    user.battleLose = std::max(user.battleLose, 0);
    // Only this card's copy of the record takes the default title.
    const bool titleUsable = IsIndexOf(OnlineUserData::AchiveList, user.achieve1) &&
                             IsIndexOf(OnlineUserData::AchiveList, user.achieve2) &&
                             IsIndexOf(OnlineUserData::AchiveLinkList, user.achieveLink);
    // The title is replaced as a whole: one number out of range discards all three, so words of
    // two titles never mix. The default depends on the wins, which are already raised to at least
    // 0 here.
    if (!titleUsable) {
        user.achieve1 = OnlineUserData::CheckDefaultAchieveWinNum(user.battleWin);
        user.achieve2 = 0;
        user.achieveLink = 0;
    }
    Write(textAchieve, fmt::format("{}{}{}", OnlineUserData::AchiveList[user.achieve1].word,
                                   OnlineUserData::AchiveLinkList[user.achieveLink],
                                   OnlineUserData::AchiveList[user.achieve2].word));
    if (textName) textName->SetLiteral(user.userName);
    Write(textGender, WordOf(OnlineUserData::GenderList, user.gender));
    Write(textAge, fmt::format("{}才", user.age));
    Write(textSubject, WordOf(OnlineUserData::SubjectList, user.subject));
    Write(textClub, WordOf(OnlineUserData::ClubList, user.club));
    Write(textAddress, OnlineUser::AddressText(user.address));
    Write(textBattle, fmt::format("{}勝{}敗", user.battleWin, user.battleLose));
    // The index counts from 0: index 0 is written as 1位.
    Write(textNum, fmt::format("{}位", index + 1));

    // Kept for ShowRacket, which runs later, when the record passed in is gone.
    kindRacket = user.kindPen;
    penColor = user.color;
    CallAfter(PANEL_DELAY, {this, &OnlineRankingUser::OpenPanel});
}

void OnlineRankingUser::OpenPanel() {
    showFlg = true;
    if (dialog) {
        // Starts from nothing in width and height, so the card grows from a point; the depth scale
        // is kept.
        dialog.SetLocalScale({0, 0, dialog.LocalScale().z});
        Tween::ScaleTo(dialog, {X = 1.f, Y = 1.f, TIME = SCALE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
        dialog.SetActive(true);
    }
    // Hides the racket of the card shown before, which would otherwise be seen until ShowRacket
    // runs.
    for (const Node& model : selectRacketObj) {
        if (model) model.SetActive(false);
    }
    CallAfter(RACKET_DELAY, {this, &OnlineRankingUser::ShowRacket});
}

void OnlineRankingUser::ShowRacket() {
    // A card that has not yet been active takes calls before its created step.
    if (selectRacketObj.empty()) selectRacketObj.assign(GameDataParams::GetRacketNum(), Node{});
    // An unknown racket number falls back to racket 0.
    const int no = IsIndexOf(selectRacketObj, kindRacket) ? kindRacket : 0;
    if (selectPenAnchor) {
        const Ref<RacketListManager> catalogue = RacketListManager::Instance();
        // A reference into the list: a model is placed once and reused by later cards.
        Node& model = selectRacketObj[no];
        if (!model) {
            model = catalogue->PlaceModel(no, selectPenAnchor, GameDataParams::RacketSelectSizeStd, CARD_RACKET_SCALE,
                                          CARD_RACKET_SCALE, 0);
        }
        // The colour, too, comes from another player's record.
        const bool colourKnown = penColor >= 0 && penColor < static_cast<int>(GameSaveData::RACKET_COLOR_TYPE::MAX);
        model.Get<RacketScript>()->ChangeColor(colourKnown ? penColor : 0);
        for (const Node& other : selectRacketObj) {
            if (other) other.SetActive(other == model);
        }
    }
    // Set even when there is no anchor and so no racket, or the card could not be closed by a
    // click.
    deleteOkFlg = true;
}

void OnlineRankingUser::ClickHide() {
    // Clearing showFlg makes a second click during the closing do nothing, as deleteOkFlg stays
    // true until the next Show.
    if (!deleteOkFlg || !showFlg) return;
    showFlg = false;
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    Hide();
}

void OnlineRankingUser::Hide() {
    if (Frame) Frame.SetActive(false);
    if (dialog) {
        Tween::ScaleTo(dialog, {X = 0.f, Y = 0.f, TIME = SCALE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    }
    CancelCall({this, &OnlineRankingUser::Closed});
    // The 0.2 s shrink ends before this call, which switches the dialog off and admits the next
    // card.
    CallAfter(CLOSE_WAIT, {this, &OnlineRankingUser::Closed});
}

void OnlineRankingUser::Closed() {
    if (dialog) dialog.SetActive(false);
    showOkFlg = true;
}

void OnlineRankingUser::OnCreate() {
    // Filled only while empty, since ShowRacket may have come first and its models must be kept.
    if (selectRacketObj.empty()) selectRacketObj.assign(GameDataParams::GetRacketNum(), Node{});
}

}  // namespace brisken
