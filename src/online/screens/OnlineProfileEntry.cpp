/*
 * Checks the profile form and sends it to the backend, as a sign-up or as an update. ClickEntry
 * either opens a dialog or goes straight to Entry, which writes the form into the scene's record
 * before SignUp or UpdateData reads it. An update also changes the network's own copy before the
 * request, so it keeps a snapshot that UpdateResult puts back on failure. Either request shows the
 * busy panel until its result arrives, and success leads to the main page.
 */
#include "online/client/OnlineUserData.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineAccessDialog.h"
#include "online/screens/OnlineEditableDialog.h"
#include "online/screens/OnlineHelpDialog.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlineProfile.h"
#include "online/screens/OnlineProfileUser.h"
#include "online/screens/Scene_Online.h"

namespace brisken {
namespace {

using DIALOG_TYPE = OnlineEditableDialog::DIALOG_TYPE;

// The braces fill Record by position, and all but the name are ints, so a swapped pair would
// compile and go unnoticed. The order must follow the struct's declaration, where penColor comes
// before kindPen.
OnlineProfile::Record RecordOf(const OnlineUserData& data) {
    return {data.name,    data.penColor, data.kindPen,  data.gender,   data.age,         data.subject, data.club,
            data.address, data.tactics,  data.achieve1, data.achieve2, data.achieveLink, data.noBattle};
}

void Restore(OnlineUserData& data, const OnlineProfile::Record& record) {
    data.name = record.name;
    data.penColor = record.penColor;
    data.kindPen = record.kindPen;
    data.gender = record.gender;
    data.age = record.age;
    data.subject = record.subject;
    data.club = record.club;
    data.address = record.address;
    data.tactics = record.tactics;
    data.achieve1 = record.achieve1;
    data.achieve2 = record.achieve2;
    data.achieveLink = record.achieveLink;
    data.noBattle = record.noBattle;
}

}  // namespace

void OnlineProfile::ShowBusy(bool show) {
    if (!sceneOnline->accessDialog) return;
    if (show) {
        sceneOnline->accessDialog->Show(false);
    } else {
        sceneOnline->accessDialog->Hide();
    }
}

void OnlineProfile::ClickEntry() {
    if (IsHelpShown()) return;
    SePlay();
    const Ref<ZedovNetwork> network = ZedovNetwork::Instance();
    if (network->GetAccessFlg()) return;

    const OnlineProfileUser& form = *sceneProfileUser;
    DIALOG_TYPE type = DIALOG_TYPE::EDITABLE_TEXT;
    // Tested before anything else, so that workAge is compared below only when the age can be
    // read.
    if (form.textErrorFlg || !form.IsAgeReadable()) {
        type = DIALOG_TYPE::EDITABLE_TEXT;
    } else if (firstSignUpFlg) {
        type = DIALOG_TYPE::EDITABLE_EDIT_FIRST_CHECK;
    } else {
        // Against what the backend holds, which a failed save leaves as it was.
        const ZedovNetwork::UserData& sent = network->myData;
        // Only the lockable fields count here. A change of tactics, titles or racket alone is
        // saved without a question.
        editNoFlg = sent.userName != form.workName || sent.gender != form.gender || sent.age != form.workAge ||
                    sent.subject != form.subject || sent.club != form.club || sent.address != form.address;
        if (!editNoFlg) return Entry();
        type = DIALOG_TYPE::EDITABLE_EDIT_CHECK;
    }
    sceneOnline->editableDialog->Show(type);
    // The page is disabled while the dialog stands over it.
    Interactable(false);
}

void OnlineProfile::Entry() {
    // Tests the access flag and the age again, since a call need not come straight from
    // ClickEntry.
    if (ZedovNetwork::Instance()->GetAccessFlg() || !profileUser->IsAgeReadable()) return;
    // Must come first: both branches read the scene's record, not the form.
    profileUser->SetMyData();
    if (firstSignUpFlg) {
        SignUp();
    } else {
        UpdateData();
    }
}

void OnlineProfile::SignUp() {
    const Ref<ZedovNetwork> network = ZedovNetwork::Instance();
    if (network->GetAccessFlg()) return;
    const OnlineUserData& record = *sceneOnline->myData;
    // The racket goes before its colour here, the reverse of their order in Record.
    network->CallSignUp(record.name, record.kindPen, record.penColor, record.gender, record.age, record.subject,
                        record.club, record.address, record.tactics, record.achieve1, record.achieve2,
                        record.achieveLink, record.noBattle, {this, &OnlineProfile::SignUpResult});
    ShowBusy(true);
}

void OnlineProfile::SignUpResult(ReturnData data) {
    ShowBusy(false);
    // Only a sign-up that happened leads on; the other results have their own dialogs and save nothing.
    if (data.result != ReturnData::RESULT::SUCCESS) {
        sceneOnline->CheckResult(data, Scene_Online::FAILED_TYPE::NONE);
        return;
    }
    sceneOnline->ToMain(Scene_Online::PAGE_CHANGE_TIME);
}

void OnlineProfile::UpdateData() {
    const Ref<ZedovNetwork> network = ZedovNetwork::Instance();
    if (network->GetAccessFlg()) return;
    OnlineUserData& record = *sceneOnline->myData;
    ZedovNetwork::UserData& sent = network->myData;
    // Compared before the network's copy is overwritten below; afterwards the two would match and
    // the lock would never restart.
    const bool restartLock = sent.userName != record.name || sent.gender != record.gender || sent.age != record.age ||
                             sent.subject != record.subject || sent.club != record.club ||
                             sent.address != record.address;
    // A failed save puts both copies back, so that the next try still sees the change.
    sentBefore = sent;
    recordBefore = RecordOf(record);
    // Entry has already put the form's new values into the record, so the old ones are taken from
    // the network's copy. If the age goes from 15 to 16 and the save fails, both copies return to
    // 15, and a retry with 16 again counts as a change.
    recordBefore.name = sentBefore.userName;
    recordBefore.gender = sentBefore.gender;
    recordBefore.age = sentBefore.age;
    recordBefore.subject = sentBefore.subject;
    recordBefore.club = sentBefore.club;
    recordBefore.address = sentBefore.address;
    recordBefore.tactics = sentBefore.tactics;
    recordBefore.achieve1 = sentBefore.achieve1;
    recordBefore.achieve2 = sentBefore.achieve2;
    recordBefore.achieveLink = sentBefore.achieveLink;
    recordBefore.noBattle = sentBefore.noBattle;
    recordBefore.kindPen = sentBefore.kindPen;
    // The same value is called color in the network's copy and penColor in the record.
    recordBefore.penColor = sentBefore.color;

    // The call below is given no profile values, only the lock flag and the callback, so the
    // network's copy has to hold the new ones first.
    sent.userName = record.name;
    sent.kindPen = record.kindPen;
    sent.color = record.penColor;
    sent.gender = record.gender;
    sent.age = record.age;
    sent.subject = record.subject;
    sent.club = record.club;
    sent.address = record.address;
    sent.tactics = record.tactics;
    sent.achieve1 = record.achieve1;
    sent.achieve2 = record.achieve2;
    sent.achieveLink = record.achieveLink;
    sent.noBattle = record.noBattle;
    network->CallUpdateUserData(restartLock, {this, &OnlineProfile::UpdateResult});
    ShowBusy(true);
}

void OnlineProfile::UpdateResult(ReturnData data) {
    ShowBusy(false);
    if (data.result != ReturnData::RESULT::SUCCESS) {
        // The whole snapshot goes back, not just the profile fields. Together with the record
        // below, this undoes what UpdateData and Entry wrote before the answer was known.
        ZedovNetwork::Instance()->myData = sentBefore;
        Restore(*sceneOnline->myData, recordBefore);
        sceneOnline->CheckResult(data, Scene_Online::FAILED_TYPE::NONE);
        return;
    }
    // A save that restarted the lock may have moved editableTime, so editOkFlg is decided again.
    CheckEdit();
    if (onlineMain) onlineMain->checkAchieveFlg = false;
    sceneOnline->ToMain(Scene_Online::PAGE_CHANGE_TIME);
}

}  // namespace brisken
