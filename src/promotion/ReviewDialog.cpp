/*
 * Decides when to ask for a rating and runs the dialog that does it. Show offers each opportunity
 * to the LINE-friend prompt first and counts one for the rating only if that declines and no other
 * dialog is open. The count and the rated flag live in the preferences, under keys that carry the
 * review version.
 */
#include "promotion/ReviewDialog.h"

#include <fmt/core.h>

#include "data/Define.h"
#include "data/PrefsAccess.h"
#include "frame/DM.h"
#include "platform/Platform.h"
#include "promotion/HouseAdManager.h"

namespace brisken {
namespace {

constexpr int FIRST_INTERVAL = 3;
constexpr int SECOND_INTERVAL = 10;

// The version in the keys lets a later release ask again.
std::string RatedKey() {
    return fmt::format("SAVE_REVIEW_FLG{}", Define::REVIEW_VERSION_NO);
}

std::string CountKey() {
    return fmt::format("SAVE_REVIEW_COUNT{}", Define::REVIEW_VERSION_NO);
}

std::string Message() {
    if (Define::IsEnglishLanguage()) {
        return fmt::format(
            "If you enjoy playing {},\nplease take a moment\nto rate the app.\nThank you for your support!",
            Define::APPLI_NAME_EN);
    }
    return fmt::format(
        "<color=#FFFF00FF>{}を\nプレイしていただき\nありがとうございます！</color>\n\n"
        "アプリを楽しいと思って\nいただけましたら、\n評価をお願いします！",
        Define::APPLI_NAME_JP);
}

std::vector<std::string> ButtonTexts() {
    if (Define::IsEnglishLanguage()) return {"Rate now", "Not now"};
    return {"今すぐ評価", "あとで"};
}

}  // namespace

void ReviewDialog::Show() {
    // The LINE check may advance the shared counter even when it declines, so one call can count
    // twice: an unregistered player's first call counts 1 and 2, and the second reaches 3 and gets
    // the LINE prompt.
    if (HouseAdManager::Instance()->CheckShowLineFriendRegister() || DM::Instance()->IsOpen()) return;
    if (CountOpportunity()) ShowDialog();
}

bool ReviewDialog::CountOpportunity() {
    // Once rated, nothing is counted and neither prompt gets a turn through this counter.
    if (Prefs::GetInt(RatedKey()) != 0) return false;
    // The upper bound leaves room for the added 1, so the count cannot pass NO_LIMIT.
    const int count = Prefs::GetIntInRange(CountKey(), 0, Prefs::NO_LIMIT - 1) + 1;
    Prefs::Store(CountKey(), count);
    // True at 3, 10, 20, 30 and so on.
    return count == FIRST_INTERVAL || count % SECOND_INTERVAL == 0;
}

void ReviewDialog::ShowDialog() {
    const Ref<ReviewDialog> self = Instance();
    // Callbacks match the button texts by position: the first rates, the second puts it off.
    DM::Instance()->OpenDialog(
        DialogKind::REQUEST, {DM::DIALOG_TEXT = Message(), DM::BUTTON_TEXT = ButtonTexts(),
                              DM::CALL_BACK = {{self, &ReviewDialog::OpenStore}, {self, &ReviewDialog::ReviewLater}}});
    self->isOpen = true;
}

bool ReviewDialog::IsOpen() {
    return Instance()->isOpen || HouseAdManager::Instance()->IsShowNative();
}

void ReviewDialog::OpenStore() {
    Platform::OpenUrl(Define::URL_ANDROID_STORE());
    // Going to the store counts as having rated; whether a rating was given is not known here.
    Prefs::Store(RatedKey(), 1);
    isOpen = false;
}

void ReviewDialog::ReviewLater() {
    isOpen = false;
}

// A scene change ends the dialog without running either button.
void ReviewDialog::OnUpdate() {
    // Without this, IsOpen would go on reporting a dialog that is gone.
    if (isOpen && !DM::Instance()->IsUp()) isOpen = false;
}

}  // namespace brisken
