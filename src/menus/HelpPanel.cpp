/*
 * Opens a help panel by scaling it up on its first page, and lets one close command turn the pages
 * until the last, where it shrinks away.
 */
#include "menus/HelpPanel.h"

#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"

namespace brisken {
namespace {

constexpr float SCALE_TIME = 0.5f;

}  // namespace

bool HelpPanel::TakeFirstVisit(const char* key) {
    if (Prefs::GetInt(key) != 0) return false;
    Prefs::SetInt(key, 1);
    return true;
}

void HelpPanel::OnEnable() {
    helpObj.SetActive(false);
    helpBack.SetActive(false);
}

// Without this the delayed CompleteHelpClose could still be pending after the screen has gone.
void HelpPanel::OnDisable() {
    Tween::Stop(helpObj);
    CancelAllCalls();
}

void HelpPanel::Open() {
    CancelAllCalls();  // it may still be closing
    helpObj.SetActive(true);
    helpBack.SetActive(true);
    for (const Node& page : helpPage) page.SetActive(page == helpPage.front());
    Tween::ScaleTo(helpObj, {X = OPEN_SCALE, Y = OPEN_SCALE, TIME = SCALE_TIME, EASE_TYPE = Ease::easeOutBack});
}

void HelpPanel::CloseHelp() {
    // The last page is left out of the loop and stays active while the panel shrinks; Open returns
    // to the first.
    for (size_t page = 0; page + 1 < helpPage.size(); ++page) {
        if (!helpPage[page].IsActiveSelf()) continue;
        helpPage[page].SetActive(false);
        helpPage[page + 1].SetActive(true);
        return;
    }
    helpBack.SetActive(false);
    Tween::ScaleTo(helpObj, {X = 0.f, Y = 0.f, TIME = SCALE_TIME});
    CallAfter(SCALE_TIME, {this, &HelpPanel::CompleteHelpClose});
}

}  // namespace brisken
