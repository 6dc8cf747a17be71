/*
 * Opens, fills and closes the profile page, and decides which of its controls may be used. Values
 * travel from the scene's record into the form through SetData; a new player's record is first
 * filled at random. A trip to the racket picker leaves this page and comes back through Show,
 * which then refreshes only the racket and keeps the rest of the form. CheckEdit decides the lock,
 * and Interactable applies it, so they must run in that order. Saving is handled by the class's
 * entry methods.
 */
#include "online/screens/OnlineProfile.h"

#include "data/PrefsAccess.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "frame/AudioManager.h"
#include "frame/widgets/UiButtonController.h"
#include "online/client/OnlineUserData.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/GroupSlide.h"
#include "online/screens/OnlineAccessDialog.h"
#include "online/screens/OnlineEditableDialog.h"
#include "online/screens/OnlineHelpDialog.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlineProfileUser.h"
#include "online/screens/Scene_Online.h"
#include "promotion/AdManager.h"

namespace brisken {
namespace {

constexpr float SLIDE_DELAY = 0.5f;
constexpr Vec2 ERASER_OUT{0, 600}, PROFILE_OUT{0, -1100}, BUTTONS_OUT{0, -300};
// Both ages can be drawn: the call adds 1 to the upper one, which Range leaves out.
constexpr int RANDOM_AGE_FROM = 6, RANDOM_AGE_TO = 22;

using group_slide::Place;
using group_slide::Slide;

// Range leaves out its upper end, so a table of 40 names gives 0 to 39. The table must not be
// empty.
template <class Table>
int RandomIndexOf(const Table& table) {
    return Random::Range(0, static_cast<int>(table.size()));
}

}  // namespace

void OnlineProfile::Show() {
    // A Hide whose time has not yet run out must not deactivate the page that opens now.
    CancelCall({this, &OnlineProfile::Deactivate});
    Frame.SetActive(true);
    Place(eraserFrame, ERASER_OUT);
    Place(profileFrame, PROFILE_OUT);
    Place(buttonFrame, BUTTONS_OUT);
    for (const Node& panel : {eraserFrame, profileFrame, buttonFrame}) Slide(panel, {0, 0}, SLIDE_DELAY);

    // Kept before the state is overwritten, since it alone tells whether the page is coming back
    // from the racket picker.
    sceneOnline->StateTypeBefore = sceneOnline->StateType;
    sceneOnline->StateType = Scene_Online::STATE_TYPE::PROFILE;
    const bool fromPicker = sceneOnline->StateTypeBefore == Scene_Online::STATE_TYPE::SELECT;

    firstSignUpFlg = Prefs::GetInt(ZedovNetwork::DEFINE_SIGN_UP) == 0;
    if (deleteBt) deleteBt.SetActive(!firstSignUpFlg);
    if (firstSignUpFlg && onlineMain) onlineMain->CheckAchieve(true);
    // On the way back from the picker the record already holds a random profile, and drawing again
    // would replace the one the player has seen.
    if (firstSignUpFlg && !fromPicker) RandomProfile();

    if (fromPicker) {
        // The rest of the form is left alone, and workEraser and workColor keep their values from
        // before the picker, so that ClickReturn can still undo the choice made there.
        SetEraser();
    } else {
        SetData();
        workEraser = sceneOnline->myData->kindPen;
        workColor = sceneOnline->myData->penColor;
    }

    if (sceneOnline->accessDialog) sceneOnline->accessDialog->Hide();
    // Interactable reads editOkFlg, so the lock has to be decided first.
    CheckEdit();
    Interactable(true);
    if (Prefs::GetInt(Scene_Online::DEFINE_FIRST_HELP_PROFILE) == 0) {
        if (sceneOnline->helpDialog) sceneOnline->helpDialog->Show(OnlineHelpDialog::DIALOG_TYPE::HELP_PROFILE);
        // The page stays locked beneath the help. The preference set next makes this a one-time
        // step.
        Interactable(false);
        Prefs::SetInt(Scene_Online::DEFINE_FIRST_HELP_PROFILE, 1);
    }
    if (const Ref<AdManager> ads = AdManager::Instance()) ads->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
}

void OnlineProfile::Hide(float time) {
    Slide(eraserFrame, ERASER_OUT, 0);
    Slide(profileFrame, PROFILE_OUT, 0);
    Slide(buttonFrame, BUTTONS_OUT, 0);
    // The frame stays active for the given time, so that the panels can be seen sliding out. Show
    // cancels this call if the page reopens sooner.
    CallAfter(time, {this, &OnlineProfile::Deactivate});
}

void OnlineProfile::Deactivate() {
    Frame.SetActive(false);
}

bool OnlineProfile::IsActive() const {
    return Frame && Frame.IsActiveSelf();
}

// Passing true does not unlock everything: the first group also needs editOkFlg, while the second
// follows the argument alone. Controls that are not set are skipped.
void OnlineProfile::Interactable(bool flg) {
    const std::array<Ref<Button>, 7> locked{name, boy, girl, age, address, club, subject};
    const std::array<Ref<Button>, 4> free{tactics, achieve1, achieve2, achieveLink};
    for (const Ref<Button>& control : locked) {
        if (control) control->SetInteractable(flg && editOkFlg);
    }
    for (const Ref<Button>& control : free) {
        if (control) control->SetInteractable(flg);
    }
    // The cover changes only when the page is enabled; while a dialog has the page disabled, it
    // stays as it was.
    if (flg && changeButtonFrame) changeButtonFrame.SetActive(!editOkFlg);
}

// The lock ends at the start of editableTime's calendar day, whatever its time of day.
bool OnlineProfile::CheckEdit() {
    // A player who has not registered yet has no lock to wait for.
    if (firstSignUpFlg) return editOkFlg = true;
    const Ref<ZedovNetwork> network = ZedovNetwork::Instance();
    // With editableTime at 18:30 on the 8th, the fields open as soon as the clock reads 00:00 on
    // the 8th.
    editOkFlg = network->GetClock() >= network->myData.editableTime.Date();
    return editOkFlg;
}

void OnlineProfile::ClickReturn() {
    SePlay();
    if (ZedovNetwork::Instance()->GetAccessFlg()) return;
    // Leaving without saving undoes the racket choice, which lives in the shared record and would
    // otherwise outlast the page.
    sceneOnline->myData->kindPen = workEraser;
    sceneOnline->myData->penColor = workColor;
    if (firstSignUpFlg) {
        sceneOnline->ToTitle();
    } else {
        sceneOnline->ToMain(Scene_Online::PAGE_CHANGE_TIME);
    }
}

void OnlineProfile::ClickSelect() {
    SePlay();
    if (!ZedovNetwork::Instance()->GetAccessFlg()) sceneOnline->ToSelect(Scene_Online::PAGE_CHANGE_TIME);
}

void OnlineProfile::ClickDelete() {
    // Tested before the sound, so a press under the help is silent, whereas one during a network
    // access still clicks.
    if (IsHelpShown()) return;
    SePlay();
    if (ZedovNetwork::Instance()->GetAccessFlg()) return;
    sceneOnline->editableDialog->Show(OnlineEditableDialog::DIALOG_TYPE::EDITABLE_DELETE);
    Interactable(false);
}

void OnlineProfile::ChangeBt() {
    if (!IsHelpShown() && !editOkFlg)
        sceneOnline->editableDialog->Show(OnlineEditableDialog::DIALOG_TYPE::EDITABLE_EDIT_NO);
}

void OnlineProfile::SePlay() {
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
}

void OnlineProfile::SePlayGender() {
    if (!firstGenderFlg) {
        firstGenderFlg = true;
        return;
    }
    SePlay();
}

// The questions say that nothing is deleted, and nothing is.
void OnlineProfile::DeleteData() {}

bool OnlineProfile::IsHelpShown() const {
    return sceneOnline->helpDialog && sceneOnline->helpDialog->showFlg;
}

void OnlineProfile::RandomProfile() {
    OnlineUserData& record = *sceneOnline->myData;
    // Drawn first, because the name and the first title are picked from lists that depend on it.
    record.gender = RandomIndexOf(OnlineUserData::GenderList);
    record.name = record.gender == 0 ? BoyName[RandomIndexOf(BoyName)] : GirlName[RandomIndexOf(GirlName)];
    record.club = RandomIndexOf(OnlineUserData::ClubList);
    record.age = Random::Range(RANDOM_AGE_FROM, RANDOM_AGE_TO + 1);
    record.subject = RandomIndexOf(OnlineUserData::SubjectList);
    record.address = RandomIndexOf(OnlineUserData::AddressList);
    record.tactics = RandomIndexOf(OnlineUserData::TacticsList);
    record.kindPen = 0;
    record.penColor = 0;
    record.win = record.lose = record.draw = 0;
    // Stores the value found in the list, not its position, unlike the club, subject, address and
    // tactics above.
    record.achieve1 =
        record.gender == 0
            ? OnlineUserData::InitialAchiveListMale[RandomIndexOf(OnlineUserData::InitialAchiveListMale)]
            : OnlineUserData::InitialAchiveListFemale[RandomIndexOf(OnlineUserData::InitialAchiveListFemale)];
    record.achieve2 = 0;
    record.achieveLink = 0;
    record.noBattle = 0;
}

void OnlineProfile::SetData() {
    const OnlineUserData& record = *sceneOnline->myData;
    OnlineProfileUser& form = *profileUser;
    form.SetName(record.name);
    form.gender = record.gender;
    form.SetAge(record.age);
    form.SetSubject(record.subject);
    form.SetClub(record.club);
    form.SetAddrress(record.address);
    form.SetTactics(record.tactics);
    form.SetPen(record.kindPen, record.penColor);
    form.SetAchieve1(record.achieve1);
    form.SetAchieve2(record.achieve2);
    form.SetAchieveLink(record.achieveLink);
    form.SetNoBattle(record.noBattle);
    // Comes last, once every field of the form has its new value.
    form.Commit();
}

void OnlineProfile::SetEraser() {
    profileUser->SetPen(sceneOnline->myData->kindPen, sceneOnline->myData->penColor);
    profileUser->CreateSelectPen(profileUser->pen);
}

}  // namespace brisken
