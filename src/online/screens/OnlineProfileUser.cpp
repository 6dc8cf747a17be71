/*
 * Fills the profile form and reads it back. The setters keep each value in a member, and most of
 * them update its control at once. Commit writes the whole set into the controls again after a
 * short delay, because OnStart empties them. SetMyData reads name, age and gender from the
 * controls, but takes the picker values from the members, which the setters have already bounded
 * to their tables. It writes the scene's record without checking, so NameCheck and IsAgeReadable
 * have to be asked first.
 */
#include "online/screens/OnlineProfileUser.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "frame/AudioManager.h"
#include "frame/widgets/UiSlicedController.h"
#include "online/client/OnlineUserData.h"
#include "online/screens/OnlineAchieveList.h"
#include "online/screens/OnlineProfileList.h"
#include "online/screens/OnlineUser.h"
#include "online/screens/Scene_Online.h"
#include "rally/racket/RacketListManager.h"
#include "rally/racket/RacketScript.h"

namespace brisken {
namespace {

constexpr float COMMIT_DELAY = 0.1f;         // after the form's own start-up, which empties the controls
constexpr float PREVIEW_SCALE_CORR = 0.67f;  // the preview is smaller than the racket picker's model
constexpr int NAME_MAX_LENGTH = 7;
constexpr float PICKER_FOLD_TIME = 0.2f;
constexpr float PICKER_SE_INTERVAL = 0.2f;

// A number beyond its table falls back to entry 0, and is stored as 0 too.
int InTable(int value, size_t count) {
    // In a table of 10 entries 9 stays 9, while 10 and -1 both give 0. The result is a valid index
    // only if the table has at least one entry.
    return value >= 0 && static_cast<size_t>(value) < count ? value : 0;
}

// Unicode white space, the ideographic space among it.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Length in 16-bit text units, as the name's limit counts them: a character beyond the first plane takes two.
int Utf16Length(const std::u32string& text) {
    // A plain letter followed by U+1F3D3 makes 3: the second character lies above 0xFFFF and takes
    // a surrogate pair.
    int length = 0;
    for (char32_t c : text) length += c > 0xFFFF ? 2 : 1;
    return length;
}

void ShowWord(const Ref<Text>& label, std::string_view word) {
    // Words come from the game's own tables, but a stored number may be anything: draw it literally.
    if (label) label->SetLiteral(word);
}

}  // namespace

// Resets the controls only. The members keep their values, which is what lets CommitInvoke restore
// the form afterwards. The age starts as 0 and not empty, so IsAgeReadable holds for an untouched
// field.
void OnlineProfileUser::Init() {
    if (textName) textName->SetText("");
    if (textAge) textAge->SetText("0");
    for (const Ref<Text>& label : {textClub, textAddress, textTactics, textAchieve1, textAchieve2, textAchieveLink})
        ShowWord(label, "");
}

void OnlineProfileUser::OnStart() {
    Init();
}

void OnlineProfileUser::OnUpdate() {
    if (textName) workName = textName->GetText();
    // Text that is not a number reads as 0 here, just like a real 0; IsAgeReadable tells the two
    // apart.
    if (textAge) workAge = strings::ParseInt(textAge->GetText()).value_or(0);
    // Runs down to zero or just below it, after which FoldPicker may play its sound again.
    if (seInterval > 0) seInterval -= Time::Delta();
}

void OnlineProfileUser::SetName(std::string_view _name) {
    name = _name;
    if (textName) textName->SetText(name);
}

// Changes the member alone; the toggles follow when CommitInvoke runs.
void OnlineProfileUser::SetGender(int _gender) {
    gender = _gender;
}

void OnlineProfileUser::SetAge(int _age) {
    age = _age;
    if (textAge) textAge->SetText(fmt::format("{}", age));
}

// The bounded number is kept, not the one passed in, so SetMyData later stores what the label
// shows. The other setters with a table work the same way.
void OnlineProfileUser::SetSubject(int _subject) {
    subject = InTable(_subject, OnlineUserData::SubjectList.size());
    ShowWord(textSubject, OnlineUserData::SubjectList[subject]);
}

void OnlineProfileUser::SetClub(int _club) {
    club = InTable(_club, OnlineUserData::ClubList.size());
    ShowWord(textClub, OnlineUserData::ClubList[club]);
}

void OnlineProfileUser::SetAddrress(int _address) {
    // A record made abroad keeps abroad, though the picker lists the prefectures only.
    address = OnlineUser::IsAddress(_address) ? _address : 0;
    ShowWord(textAddress, OnlineUser::AddressText(address));
}

void OnlineProfileUser::SetTactics(int _tactics) {
    tactics = InTable(_tactics, OnlineUserData::TacticsList.size());
    ShowWord(textTactics, OnlineUserData::TacticsList[tactics]);
}

void OnlineProfileUser::SetAchieveLink(int _achieve) {
    achievelink = InTable(_achieve, OnlineUserData::AchiveLinkList.size());
    ShowWord(textAchieveLink, OnlineUserData::AchiveLinkList[achievelink]);
}

void OnlineProfileUser::SetAchieve1(int _achieve) {
    achieve1 = InTable(_achieve, OnlineUserData::AchiveList.size());
    ShowWord(textAchieve1, OnlineUserData::AchiveList[achieve1].word);
}

void OnlineProfileUser::SetAchieve2(int _achieve) {
    achieve2 = InTable(_achieve, OnlineUserData::AchiveList.size());
    ShowWord(textAchieve2, OnlineUserData::AchiveList[achieve2].word);
}

// Nothing is drawn here: the new racket appears with the next Commit or CommitEraser.
void OnlineProfileUser::SetPen(int _eraser, int _color) {
    pen = _eraser;
    penColor = _color;
}

// Any number but 0 counts as refused and is kept as given. The label tells whether battles are
// accepted, not whether they are refused: noBattle 1 reads OFF and 0 reads ON.
void OnlineProfileUser::SetNoBattle(int _noBattle) {
    noBattle = _noBattle;
    const bool refused = noBattle != 0;
    if (noBattleButton) noBattleButton->SetTextureName(refused ? "underlay47" : "underlay39");
    if (noBattleTextOnOff) noBattleTextOnOff->SetText(refused ? "OFF" : "ON");
    const Color color = refused ? noBattleOffMat : noBattleOnMat;
    for (const Ref<Text>& label : {noBattleTextSentence, noBattleTextOnOff}) {
        if (label) label->style.color = color;
    }
}

void OnlineProfileUser::Commit() {
    // The preview need not wait, since the start-up step resets texts and not racket models.
    CreateSelectPen(pen);
    CallAfter(COMMIT_DELAY, {this, &OnlineProfileUser::CommitInvoke});
}

// Takes every value from its member, so the setters must have run before, and anything typed
// during the delay is overwritten. Passing the table setters their own members leaves the numbers
// as they are and only writes the words again.
void OnlineProfileUser::CommitInvoke() {
    if (textName) textName->SetText(name);
    // Gender 1 selects the girl, any other number the boy. Unless both toggles are set, neither is
    // touched.
    if (toggleBoy && toggleGirl) {
        // The one turned on first turns the other off through their group.
        (gender == 1 ? toggleGirl : toggleBoy)->SetIsOn(true);
        (gender == 1 ? toggleBoy : toggleGirl)->SetIsOn(false);
    }
    if (textAge) textAge->SetText(fmt::format("{}", age));
    SetSubject(subject);
    SetClub(club);
    SetAddrress(address);
    SetTactics(tactics);
    SetAchieve1(achieve1);
    SetAchieve2(achieve2);
    SetAchieveLink(achievelink);
}

// Renews the racket alone, leaving entries in the form that are not yet committed as they are.
void OnlineProfileUser::CommitEraser() {
    CreateSelectPen(pen);
}

void OnlineProfileUser::CreateSelectPen(int _no) {
    // A number outside the racket list, or a missing anchor, leaves the current preview in place.
    if (_no < 0 || _no >= GameDataParams::GetRacketNum() || !selectPenAnchor) return;
    // The list only grows, so models made earlier survive. This has to come before the reference
    // below is taken, as resizing a vector may move its elements.
    if (selectPenObj.size() < static_cast<size_t>(GameDataParams::GetRacketNum()))
        selectPenObj.resize(GameDataParams::GetRacketNum());
    const Ref<RacketListManager> catalogue = RacketListManager::Instance();
    if (!catalogue) return;

    // Bound by reference, so that a newly placed model lands in the list and is found again on the
    // next call.
    Node& preview = selectPenObj[_no];
    if (!preview) {
        preview = catalogue->PlaceModel(_no, selectPenAnchor, GameDataParams::RacketSelectSizeStd, PREVIEW_SCALE_CORR,
                                        PREVIEW_SCALE_CORR, 0);
    }
    // Applied on every call, because a reused model may still wear an earlier colour. The colour
    // is read from the scene's record, not from penColor.
    if (const Ref<RacketScript> racket = preview.Get<RacketScript>())
        racket->ChangeColor(sceneOnline->myData->penColor);
    // With models 2 and 5 made and _no 5, slot 2 is switched off and slot 5 on; slots without a
    // model are skipped.
    for (size_t i = 0; i < selectPenObj.size(); ++i) {
        if (selectPenObj[i]) selectPenObj[i].SetActive(static_cast<int>(i) == _no);
    }
}

void OnlineProfileUser::NameCheck() {
    if (!textName) return;
    const std::u32string text = strings::Decode(textName->GetText());
    const int length = Utf16Length(text);
    // Seven kanji of the first plane count 7 and pass; four characters beyond it count 8 and fail.
    // An empty name fails here too. The text stays in the field.
    if (length < 1 || length > NAME_MAX_LENGTH) {
        textErrorFlg = true;
        return;
    }
    // Empty text has been refused above, though all_of would accept it as well. A name of three
    // spaces ends here and is also wiped from the field.
    if (std::ranges::all_of(text, IsWhiteSpace)) {
        textErrorFlg = true;
        textName->SetText("");
        return;
    }
    textErrorFlg = false;
}

void OnlineProfileUser::SetMyData() {
    name = textName ? textName->GetText() : name;
    gender = toggleBoy && toggleBoy->IsOn() ? 0 : 1;
    // An unreadable age is stored as 0. Without the field, the age last set is kept.
    age = textAge ? strings::ParseInt(textAge->GetText()).value_or(0) : age;
    OnlineUserData& record = *sceneOnline->myData;
    record.name = name;
    record.gender = gender;
    record.age = age;
    record.subject = subject;
    record.club = club;
    record.address = address;
    record.tactics = tactics;
    record.achieve1 = achieve1;
    record.achieve2 = achieve2;
    record.achieveLink = achievelink;
    record.noBattle = noBattle;
}

bool OnlineProfileUser::IsAgeReadable() const {
    return textAge && strings::ParseInt(textAge->GetText()).has_value();
}

// Makes a new picker on each call and remembers only the latest, so HideList reaches that one
// alone.
void OnlineProfileUser::ShowList(int index) {
    const Node made = Instantiate(onlineProfileList, listParent);
    made.SetLocalPosition({});
    profileList = made.GetInChildren<OnlineProfileList>(true);
    if (!profileList) return;
    // The references are handed over before Show, so that they are in place when it runs.
    profileList->sceneOnline = sceneOnline;
    profileList->onlineProfile = onlineProfile;
    profileList->onlineProfileUser = this;
    profileList->Show(index);
}

void OnlineProfileUser::HideList() {
    if (profileList) profileList->Hide();
}

void OnlineProfileUser::ShowAchieveList(int index) {
    if (!onlineAchieveList) return;
    const Node made = Instantiate(onlineAchieveList, listParent);
    made.SetLocalPosition({});
    achieveList = made.GetInChildren<OnlineAchieveList>(true);
    if (!achieveList) return;
    achieveList->sceneOnline = sceneOnline;
    achieveList->onlineProfile = onlineProfile;
    achieveList->onlineProfileUser = this;
    achieveList->Show(index);
}

void OnlineProfileUser::HideAchieveList() {
    if (achieveList) achieveList->Hide();
}

void OnlineProfileUser::ClickNoBattleButton() {
    SetNoBattle(noBattle == 0 ? 1 : 0);
    // Goes into the record at once, without waiting for SetMyData; the other entries stay
    // uncommitted.
    sceneOnline->myData->noBattle = noBattle;
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
}

void OnlineProfileUser::FoldPicker(Node dialog, Node frame) {
    // Two pickers folded within 0.2 s share one sound, but each of them still folds.
    if (seInterval <= 0) {
        AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
        seInterval = PICKER_SE_INTERVAL;
    }
    // Only the width shrinks to zero; the dialog itself is not deactivated here.
    Tween::ScaleTo(dialog, {X = 0.f, TIME = PICKER_FOLD_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    frame.SetActive(false);
}

}  // namespace brisken
