/*
 * Keeps the picture and link for the next opening apart from the link in use, and spaces out
 * opening and closing by a short guard time.
 */
#include "promotion/AppQuitDialog.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Sprite.h"
#include "platform/Platform.h"
#include "promotion/HouseAdManager.h"

namespace brisken {

void AppQuitDialog::SetHouseAdData(std::string tex, std::string url) {
    adTex = std::move(tex);
    adUrl = std::move(url);
}

void AppQuitDialog::Show(bool show) {
    // OnUpdate runs the guard down; a call within 0.1 seconds of the last change is dropped, not
    // queued.
    if (pushInterval > 0 || show == isShow) return;
    dialogAnchor.SetActive(show);
    adImage->SetPicture(adTex);
    // Copied together with the picture, so a later SetHouseAdData cannot make the button open
    // another ad than the one seen.
    showAdUrl = adUrl;
    isShow = show;
    pushInterval = PUSH_GUARD;
}

void AppQuitDialog::ClickAdBtn() {
    Platform::OpenUrl(showAdUrl);
    HouseAdManager::Instance()->CheckShowLineFriendRegister(showAdUrl);
}

void AppQuitDialog::ClickCancelBtn() {
    Hide();
}

void AppQuitDialog::ClickAppQuitBtn() {
    Engine::Quit();
}

void AppQuitDialog::OnUpdate() {
    pushInterval -= Time::Delta();
    if (Input::WasBackPressed()) Hide();
}

}  // namespace brisken
