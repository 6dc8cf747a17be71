/*
 * Shows the help pages one tap at a time and hands control back through a stored callback.
 * ShowHelp registers CloseHelp as the layer's close callback, so a tap past the last page, the
 * close button and a layer close all end in CloseHelp. The page number survives a close, and
 * ShowPage relies on it to switch off the old icon.
 */
#include "menus/Scene_Help.h"

#include "data/Define.h"
#include "data/PrefsAccess.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "frame/localize/UiLocalizer.h"
#include "promotion/AdManager.h"

namespace brisken {

void Scene_Help::ShowHelp(Action onClose, bool firstPlay) {
    if (firstPlay && Prefs::GetFlag(DEFINE_FIRST_HELP_TITLE)) {
        Log::Info("初回ヘルプ表示ずみ");
        onClose();
        return;
    }
    // The flag is set on each real showing, so help opened by hand also counts as seen for a later
    // first play.
    Prefs::SetInt(DEFINE_FIRST_HELP_TITLE, 1);
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &Scene_Help::CloseHelp});
    closeCallBack = std::move(onClose);
    SetShown(true);
    ShowPage(0);
    AdManager::Instance()->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
}

void Scene_Help::CloseHelp(LayerCloseType closeType) {
    // A second close while the help is hidden stops here, so the layer is popped and the callback
    // run once for each showing.
    if (!spriteRenderer->node.IsActiveSelf()) return;
    SetShown(false);

    // The callback may push a layer of its own, which must not be the one that is popped.
    const Ref<SceneManager> scenes = SceneManager::Instance();
    if (closeType != LayerCloseType::CHANGE_SCENE) scenes->CloseComplete();
    // The member is emptied before the call, so a callback that opens the help again can store a
    // new one without losing it.
    std::exchange(closeCallBack, {})();

    if (scenes->CheckNowScene(SceneType::MAIN_GAME)) {
        AdManager::Instance()->ShowRectangle(AdManager::RECTANGLE_BOTTOM);
        AdManager::Instance()->ShowBanner(AdManager::BANNER_POS::BOTTOM, false);
    }
}

void Scene_Help::ClickHelp() {
    // With three pages, taps lead from 0 to 1 to 2, and the next tap closes.
    if (mHelpNo + 1 < std::ssize(Pages())) {
        ShowPage(mHelpNo + 1);
    } else {
        CloseHelp(LayerCloseType::NORMAL);
    }
    PlayButtonSound();
}

void Scene_Help::ClickCloseHelp() {
    CloseHelp(LayerCloseType::NORMAL);
    PlayButtonSound();
}

const std::vector<std::string>& Scene_Help::Pages() const {
    return Define::IsEnglishLanguage() || UiLocalizer::isDebug ? helpSpriteEn : helpSpriteJp;
}

void Scene_Help::SetShown(bool shown) {
    for (const Node& part : {mReturnButton, mBackGround, mSelectedIcon, spriteRenderer->node}) part.SetActive(shown);
}

void Scene_Help::ShowPage(int no) {
    // The old icon must go off before mHelpNo changes, since only mHelpNo knows which one is lit.
    mSelectedIconList[mHelpNo].SetActive(false);
    mHelpNo = no;
    mSelectedIconList[mHelpNo].SetActive(true);
    spriteRenderer->SetPicture(Pages()[mHelpNo]);
}

}  // namespace brisken
