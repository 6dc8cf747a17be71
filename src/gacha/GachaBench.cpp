/*
 * Drives the prize dialog from button clicks, deriving the prize's colour from its number.
 */
#include "gacha/GachaBench.h"

#include "data/GameSaveData.h"
#include "frame/AudioManager.h"
#include "gacha/GachaDialog.h"
#include "gacha/GachaRacketObj.h"
#include "gacha/GachaSetting.h"

namespace brisken {

void GachaBench::ClickNextPrize() {
    // From the initial -1 the first click shows prize 0, and the last prize wraps round to 0.
    ClickPrize((prizeNo + 1) % GachaSetting::PRIZE_NUM);
}

void GachaBench::ClickPrize(int index) {
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    prizeNo = index;
    constexpr int COLORS = static_cast<int>(GameSaveData::RACKET_COLOR_TYPE::MAX);
    // PopPen overwrites its handle to the copy, so the old copy has to go first.
    dialog->DeleteEraser();
    dialog->Open();
    dialog->PopPen(racketObj->objModel, index, GameSaveData::RACKET_COLOR_TYPE(index % COLORS));
    dialog->ShowEffect();
}

void GachaBench::ClickCloseDialog() {
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    dialog->HideEffect();
    dialog->Close();
}

}  // namespace brisken
