/*
 * Shows one panel at a time, using the type as the index into dialog. Show raises touchBlock and
 * OpenPanel follows 0.1 s later; a button's answer leads to Hide, and Closed lowers touchBlock 0.3
 * s after that. Deleting goes round twice: the first OK merely sets checkFlg, Closed then shows
 * the second question, and its OK deletes.
 */
#include "online/screens/OnlineEditableDialog.h"

#include <fmt/core.h>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineProfile.h"

namespace brisken {
namespace {

constexpr float OPEN_DELAY = 0.1f;
constexpr float SCALE_TIME = 0.2f;
constexpr float CLOSE_WAIT = 0.3f;
constexpr int LOCK_DAYS = 7;

std::string DateLine(DateTime date) {
    return fmt::format("<color=#FF5050FF>{}月{}日</color>に再度変更できます。", date.Month(), date.Day());
}

}  // namespace

void OnlineEditableDialog::OnStart() {
    for (const Node& panel : dialog) {
        if (panel) panel.SetActive(false);
    }
    if (Frame) Frame.SetActive(false);
    if (touchBlock) touchBlock.SetActive(false);
}

void OnlineEditableDialog::Show(DIALOG_TYPE type) {
    if (touchBlock.IsActiveSelf()) return;
    dialogType = type;
    // An OK left over from an earlier delete question would make Closed ask the second one even
    // after a cancel.
    checkFlg = false;
    isClosing = false;
    const Ref<ZedovNetwork> network = ZedovNetwork::Instance();
    // The check counts the lock from now: on 28 June it names 5 July. The refusal below names the
    // stored editableTime instead.
    if (type == DIALOG_TYPE::EDITABLE_EDIT_CHECK && check_text)
        check_text->SetText(DateLine(network->GetClock().AddDays(LOCK_DAYS)));
    if (type == DIALOG_TYPE::EDITABLE_EDIT_NO && no_text) no_text->SetText(DateLine(network->myData.editableTime));
    if (type == DIALOG_TYPE::EDITABLE_DELETE_CHECK) checkFlg = true;
    Frame.SetActive(true);
    touchBlock.SetActive(true);
    CallAfter(OPEN_DELAY, {this, &OnlineEditableDialog::OpenPanel});
}

void OnlineEditableDialog::OpenPanel() {
    const Node panel = dialog[static_cast<int>(dialogType)];
    const float z = panel.LocalScale().z;
    panel.SetLocalScale({0, 0, z});
    Tween::ScaleTo(panel, {X = 1.f, Y = 1.f, TIME = SCALE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    panel.SetActive(true);
}

// The page's controls are freed as the closing starts, while touchBlock stays up until Closed.
void OnlineEditableDialog::Hide() {
    isClosing = true;
    Tween::ScaleTo(dialog[static_cast<int>(dialogType)],
                   {X = 0.f, Y = 0.f, TIME = SCALE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    // The backdrop stays for the second delete question.
    if (!(checkFlg && dialogType == DIALOG_TYPE::EDITABLE_DELETE)) Frame.SetActive(false);
    CallAfter(CLOSE_WAIT, {this, &OnlineEditableDialog::Closed});
    onlineProfile->Interactable(true);
}

void OnlineEditableDialog::Closed() {
    for (const Node& panel : dialog) panel.SetActive(false);
    // This has to come before the second question, since Show returns at once while touchBlock is
    // active.
    touchBlock.SetActive(false);
    if (checkFlg && dialogType == DIALOG_TYPE::EDITABLE_DELETE) Show(DIALOG_TYPE::EDITABLE_DELETE_CHECK);
}

void OnlineEditableDialog::ClickOk() {
    if (!TakesAnswer()) return;
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    onlineProfile->Entry();
    Hide();
}

void OnlineEditableDialog::ClickHide() {
    if (!TakesAnswer()) return;
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    Hide();
}

void OnlineEditableDialog::ClickDeleteOk() {
    if (!TakesAnswer()) return;
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    checkFlg = true;
    Hide();
}

void OnlineEditableDialog::ClickDeleteCheckOk() {
    if (!TakesAnswer()) return;
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    // Hide comes before the deletion, so its Interactable(true) has already run when DeleteData
    // starts.
    Hide();
    onlineProfile->DeleteData();
}

}  // namespace brisken
