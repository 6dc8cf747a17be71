/*
 * Runs three paged helps through one backdrop and one set of page state. Show opens a help on its
 * first page; ClickHide passes taps to Hide once the guard has run out, and Hide turns the pages
 * and after the last one shrinks the window. Closed switches the windows off 0.3 s later.
 */
#include "online/screens/OnlineHelpDialog.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "frame/AudioManager.h"
#include "online/screens/OnlineProfile.h"

namespace brisken {

namespace {

constexpr float GUARD_TIME = 0.4f;  // a tap that opened or closed a help does not reach it again
constexpr float POP_TIME = 0.2f;
constexpr float CLOSE_TIME = 0.3f;

}  // namespace

std::vector<Node>& OnlineHelpDialog::Pages(DIALOG_TYPE type) {
    switch (type) {
        case DIALOG_TYPE::HELP_PROFILE: return profilePage;
        case DIALOG_TYPE::HELP_MAIN: return mainPage;
        case DIALOG_TYPE::HELP_RANKING: break;
    }
    return rankingPage;
}

void OnlineHelpDialog::ShowOnly(int pageNo) {
    // All three lists are cleared, since the last help shown may have been of another type. A
    // number outside the list shows no page.
    for (const auto* pages : {&profilePage, &mainPage, &rankingPage})
        for (const Node& page : *pages) page.SetActive(false);
    const std::vector<Node>& pages = Pages(dialogType);
    if (pageNo >= 0 && pageNo < static_cast<int>(pages.size())) pages[pageNo].SetActive(true);
}

void OnlineHelpDialog::Show(DIALOG_TYPE type) {
    if (Interval > 0) return;
    dialogType = type;
    showFlg = true;
    Interval = GUARD_TIME;
    page = 0;
    // With three pages this is 2, so two taps turn the page and the third closes. An empty list
    // gives -1, and the first tap closes.
    maxPage = static_cast<int>(Pages(type).size()) - 1;
    ShowOnly(page);
    // A Closed still pending from the last close would switch off the window opened here.
    CancelCall({this, &OnlineHelpDialog::Closed});

    Frame.SetActive(true);
    const Node window = dialog[static_cast<int>(type)];
    Tween::Stop(window);
    window.SetLocalScale({0, 0, window.LocalScale().z});
    Tween::ScaleTo(window, {X = 1.f, Y = 1.f, TIME = POP_TIME, EASE_TYPE = Ease::easeOutQuad});
    window.SetActive(true);
}

void OnlineHelpDialog::ClickHide() {
    if (Interval > 0) return;
    PlayButtonSound();
    Hide();
}

void OnlineHelpDialog::Hide() {
    // A page turn sets no guard and frees no controls; the close does both.
    if (page < maxPage) {
        ShowOnly(++page);
        return;
    }
    showFlg = false;
    Interval = GUARD_TIME;
    Frame.SetActive(false);
    Tween::ScaleTo(dialog[static_cast<int>(dialogType)],
                   {X = 0.f, Y = 0.f, TIME = POP_TIME, EASE_TYPE = Ease::easeOutQuad});
    CallAfter(CLOSE_TIME, {this, &OnlineHelpDialog::Closed});
    if (onlineProfile) onlineProfile->Interactable(true);
}

void OnlineHelpDialog::Closed() {
    for (const Node& window : dialog)
        if (window) window.SetActive(false);
}

void OnlineHelpDialog::OnUpdate() {
    Interval = std::max(0.f, Interval - Time::Delta());
}

}  // namespace brisken
