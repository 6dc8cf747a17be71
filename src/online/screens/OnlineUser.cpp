/*
 * Keeps and shows one player's profile card. Setters take the numbers of a record, and those with
 * a text write it at once; SetClubPen only stores, so its racket appears with Commit. Commit also
 * schedules WriteTexts, which writes every text again from the stored fields. The title depends on
 * the win count as well as on its own three numbers, so both SetAchieve and SetBattle rebuild it.
 */
#include "online/screens/OnlineUser.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/ui/Text.h"
#include "online/client/NetworkFieldList.h"
#include "online/client/OnlineUserData.h"
#include "rally/racket/RacketListManager.h"
#include "rally/racket/RacketScript.h"

namespace brisken {
namespace {

// The card is smaller than the racket picker, whose size the table's poses are made for.
constexpr float CARD_RACKET_SCALE = 0.83f;
constexpr float REWRITE_DELAY = 0.1f;

// An empty list has no valid index, yet InRange still answers 0 for it, so the lists passed there
// need a first entry.
bool IsIndexOf(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

// Another player's record may hold any number: one beyond its list shows the list's first word.
int InRange(const auto& list, int index) {
    return IsIndexOf(list, index) ? index : 0;
}

// Nor can an age or a count be below nothing.
int NotBelowZero(int value) {
    return std::max(value, 0);
}

void Write(const Ref<Text>& text, std::string_view value) {
    if (text) text->SetText(value);
}

}  // namespace

std::string OnlineUser::TitleText(int achieve1, int achieve2, int achieveLink, int win) {
    // Two zero titles count as none chosen, but one zero is fine: titles 0 and 5 with link 2 give
    // word 0, link 2 and word 5. One number out of range discards the whole combination for the
    // default title earned by the wins.
    const bool usable = IsIndexOf(OnlineUserData::AchiveList, achieve1) &&
                        IsIndexOf(OnlineUserData::AchiveList, achieve2) &&
                        IsIndexOf(OnlineUserData::AchiveLinkList, achieveLink) && (achieve1 != 0 || achieve2 != 0);
    if (!usable) {
        achieve1 = OnlineUserData::CheckDefaultAchieveWinNum(win);
        achieve2 = 0;
        achieveLink = 0;
    }
    return fmt::format("{}{}{}", OnlineUserData::AchiveList[achieve1].word, OnlineUserData::AchiveLinkList[achieveLink],
                       OnlineUserData::AchiveList[achieve2].word);
}

bool OnlineUser::IsAddress(int address) {
    return IsIndexOf(NetworkFieldList::AddressList, address);
}

std::string_view OnlineUser::AddressText(int address) {
    return NetworkFieldList::AddressList[IsAddress(address) ? address : 0][NetworkFieldList::NAME];
}

void OnlineUser::SetAchieve(int _achieve1, int _achieve2, int _achieveLink) {
    // The title numbers are kept as they came, because TitleText checks them each time it runs.
    achieve1 = _achieve1;
    achieve2 = _achieve2;
    achieveLink = _achieveLink;
    achieve = TitleText(achieve1, achieve2, achieveLink, win);
    Write(textAchieve, achieve);
}

void OnlineUser::SetName(std::string_view _name) {
    name = _name;
    // A name is free text, so it is drawn literally; the other fields are built from tables and
    // numbers and go through Write.
    if (textName) textName->SetLiteral(name);
}

void OnlineUser::SetClubPen(int _pen, int _color) {
    // Both numbers are stored unchecked; ShowRacket replaces one out of range with 0 when it uses
    // them.
    pen = _pen;
    penColor = _color;
}

void OnlineUser::SetGender(int _gender) {
    gender = InRange(OnlineUserData::GenderList, _gender);
    Write(textGender, OnlineUserData::GenderList[gender]);
}

void OnlineUser::SetAge(int _age) {
    age = NotBelowZero(_age);
    Write(textAge, fmt::format("{}才", age));
}

void OnlineUser::SetSubject(int _subject) {
    subject = InRange(OnlineUserData::SubjectList, _subject);
    Write(textSubject, OnlineUserData::SubjectList[subject]);
}

void OnlineUser::SetClub(int _club) {
    club = InRange(OnlineUserData::ClubList, _club);
    Write(textClub, OnlineUserData::ClubList[club]);
}

void OnlineUser::SetAddrress(int _address) {
    address = IsAddress(_address) ? _address : 0;
    Write(textAddress, AddressText(address));
}

// The title follows the record it stands beside, so a veteran's default title is not the beginner's.
void OnlineUser::SetBattle(int _win, int _lose, int _draw) {
    // The wins must be stored before the title is rebuilt below. Draws are kept as given and do
    // not appear in the text.
    win = NotBelowZero(_win);
    lose = NotBelowZero(_lose);
    draw = _draw;
    Write(textBattle, fmt::format("{}勝{}敗", win, lose));
    achieve = TitleText(achieve1, achieve2, achieveLink, win);
    Write(textAchieve, achieve);
}

void OnlineUser::SetTactics(int _tactics) {
    tactics = InRange(OnlineUserData::TacticsList, _tactics);
    Write(textTactics, OnlineUserData::TacticsList[tactics]);
}

void OnlineUser::Commit() {
    ShowRacket();
    // Dropping the pending call makes several commits in a row end in one rewrite, timed from the
    // last of them.
    CancelCall({this, &OnlineUser::WriteTexts});
    CallAfter(REWRITE_DELAY, {this, &OnlineUser::WriteTexts});
}

// The numbers index their tables without a check here, so they must already be in range, as the
// setters leave them.
void OnlineUser::WriteTexts() {
    Write(textAchieve, achieve);
    if (textName) textName->SetLiteral(name);
    Write(textGender, OnlineUserData::GenderList[gender]);
    Write(textSubject, OnlineUserData::SubjectList[subject]);
    Write(textClub, OnlineUserData::ClubList[club]);
    Write(textAddress, AddressText(address));
    Write(textAge, fmt::format("{}才", age));
    Write(textBattle, fmt::format("{}勝{}敗", win, lose));
    Write(textTactics, OnlineUserData::TacticsList[tactics]);
}

void OnlineUser::ShowRacket() {
    if (!selectPenAnchor) return;
    // A card that has not yet been active takes calls before its created step.
    if (selectRacketObj.empty()) selectRacketObj.assign(GameDataParams::GetRacketNum(), Node{});
    const int no = IsIndexOf(selectRacketObj, pen) ? pen : 0;
    const int color = penColor >= 0 && penColor < static_cast<int>(GameSaveData::RACKET_COLOR_TYPE::MAX) ? penColor : 0;
    const Ref<RacketListManager> catalogue = RacketListManager::Instance();
    Node& model = selectRacketObj[no];
    // Each racket's model is built on first use and then kept: showing 3, 5 and 3 again builds two
    // models, and the third call only recolours and reactivates the first.
    if (!model) {
        model = catalogue->PlaceModel(no, selectPenAnchor, GameDataParams::RacketSelectSizeStd, CARD_RACKET_SCALE,
                                      CARD_RACKET_SCALE, 0);
    }
    model.Get<RacketScript>()->ChangeColor(color);
    for (const Node& other : selectRacketObj) {
        if (other) other.SetActive(other == model);
    }
}

void OnlineUser::OnCreate() {
    // ShowRacket may have sized the list and placed a model already; assigning again would lose
    // the handle to it.
    if (selectRacketObj.empty()) selectRacketObj.assign(GameDataParams::GetRacketNum(), Node{});
    for (const Ref<Text>& text :
         {textAchieve, textName, textGender, textAge, textSubject, textClub, textAddress, textBattle, textTactics}) {
        // This also blanks texts that setters wrote before this step; a WriteTexts call still
        // pending from Commit restores them from the fields.
        Write(text, "");
    }
}

}  // namespace brisken
