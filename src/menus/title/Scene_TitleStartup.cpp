// What the title does once a run: gifts, the login bonus, and the ads that follow it.
#include "data/GameSaveData.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "frame/widgets/UiButtonController.h"
#include "frame/widgets/UiSpriteController.h"
#include "menus/title/RoginBonus.h"
#include "menus/title/Scene_Title.h"
#include "online/client/ZedovNetwork.h"
#include "promotion/AdManager.h"
#include "promotion/HouseAdManager.h"

namespace brisken {
namespace {

constexpr float LOGIN_BONUS_Z = -300, GIFT_DIALOG_Z = 100;
// Shared by the icon and its text so that they appear together.
constexpr float RECOMMEND_FADE_TIME = 0.5f;
constexpr float RELEASE_GIFT_DELAY = 0.4f;
constexpr int NO_START_AD_PERCENT = 40, TEXT_POP_UP_PERCENT = 50;

// False when it was paid before. The key is written first, so that one save holds it and the points.
bool PayOnce(const char* key, int point) {
    // Any value but 0 counts as paid, so a key can also be set elsewhere to close a gift without
    // paying it.
    if (Prefs::GetInt(key) != 0) return false;
    Prefs::SetInt(key, 1);
    GameSaveData::AddHavePoint(point);
    return true;
}

}  // namespace

void Scene_Title::OnStart() {
    // Reaching the title counts as having finished the tutorial. Both keys are saved at once and
    // do not wait for a later save.
    Prefs::SetInt("ALREADY_PLAYED_TUTORIAL", 1);
    Prefs::SetInt("PLAYING_TUTORIAL", 0);
    Prefs::Save();
    if (PayOnce(PREF_YOYAKU_POINT_PRESENT, YOYAKU_POINT_ANDROID)) ShowHavePoint();

    // Both stay transparent until the bonus ends, when UpdateRecommendApp fades them in.
    recommendAppIcon->SetColorA(0);
    recommendAppText->SetColorA(0);
    StartLoginBonus();
}

void Scene_Title::StartLoginBonus() {
    const Node dialog = Instantiate(RoginBonus::DIALOG_TEMPLATE, node);
    dialog.SetLocalPosition({0, 0, LOGIN_BONUS_Z});
    const Ref<RoginBonus> bonus = dialog.Get<RoginBonus>();
    // PlayOpening waits on flags that only these two callbacks raise. Without them the buttons and
    // logo would never start.
    bonus->SetCallBackEndProcess({this, &Scene_Title::CallBackRoginBonusClose});
    bonus->SetCallBackOpenDialog({this, &Scene_Title::CallBackRoginBonusOpen});
}

void Scene_Title::CallBackRoginBonusOpen() {
    isopenLoginBonusDialog = true;
}

// This also runs when no calendar was opened, and then it alone releases the opening. The gift
// dialog follows 0.4 seconds later, apart from the start ad.
void Scene_Title::CallBackRoginBonusClose() {
    UpdateRecommendApp();
    CallAfter(RELEASE_GIFT_DELAY, {this, &Scene_Title::ShowYarvikReleaseDialog});
    ShowStartAd();
    isfinishLoginBonusDialog = true;
}

void Scene_Title::UpdateRecommendApp() {
    Tween::ColorTo(recommendAppIcon->node, colors::WHITE, RECOMMEND_FADE_TIME);
    Tween::ColorTo(recommendAppText->node, colors::WHITE, RECOMMEND_FADE_TIME);
    HouseAdManager::Instance()->UpdateRecommendApp(recommendAppText->GetSprite(), recommendAppIcon->GetSprite());
}

void Scene_Title::ShowStartAd() {
    // Two draws in a row: 40 runs in 100 show nothing, and the other 60 split evenly, about 30 for
    // the text pop-up and 30 for the native ad.
    if (Random::Range(0, 100) < NO_START_AD_PERCENT) return;
    if (Random::Range(0, 100) < TEXT_POP_UP_PERCENT) {
        AdManager::Instance()->ShowTextPopUp();
    } else {
        HouseAdManager::Instance()->ShowRecommendNative(true);
    }
}

bool Scene_Title::CheckShowPeriod(DateTime end) {
    // The comparison is strict: one second before the end gives true, the end itself gives false.
    return end > ZedovNetwork::Instance()->GetClock();
}

void Scene_Title::ShowYarvikReleaseDialog() {
    // Once the period is over the key is written without paying, so the gift stays closed even if
    // a later clock reading fell inside the period. The date parts are constants that form a real
    // date, so the result can be dereferenced.
    if (!CheckShowPeriod(*DateTime::FromParts(2019, 5, 27))) {
        Prefs::SetInt(PREF_YARVIK_RELEASE, 1);
    } else if (PayOnce(PREF_YARVIK_RELEASE, YARVIK_RELEASE_POINT)) {
        ShowGiftDialog(YARVIK_RELEASE_DIALOG);
    }
}

void Scene_Title::Show2019NewYear() {
    if (PayOnce(PREF_2019_NEW_YEAR, NEW_YEAR_POINT)) ShowGiftDialog(NEW_YEAR_DIALOG);
}

void Scene_Title::ShowGiftDialog(const char* name) {
    // The dialog becomes a child of the title, so its depth is relative to the title's node.
    Instantiate(name, node).SetLocalPosition({0, 0, GIFT_DIALOG_Z});
}

}  // namespace brisken
