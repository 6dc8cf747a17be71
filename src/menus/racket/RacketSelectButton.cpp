/*
 * Fills one grid cell with a racket's mesh, material, pose, lock and colour mark. SetData does the
 * whole set-up, while SetUnlockData can be called alone later to refresh the lock and the mark. A
 * click is handed to the stored callback with the cell's place and racket number.
 */
#include "menus/racket/RacketSelectButton.h"

#include "data/GameDataParams.h"
#include "engine/ui/Sprite.h"
#include "frame/widgets/UiButtonController.h"
#include "rally/racket/RacketListManager.h"
#include "rally/racket/RacketScript.h"

namespace brisken {
namespace {

constexpr float RACKET_LIFT = 80;  // in front of the cell
constexpr Color REWARD_LOCK_COLOR{0.96f, 1, 0.34f};

}  // namespace

void RacketSelectButton::SetData(int no, int racketNumber, Ref<RacketScript> racket, SharedMesh mesh,
                                 const Material& material, ButtonCallBack callBack, bool unlock,
                                 int unlockOtherColorNum) {
    buttonNo = no;
    racketNo = racketNumber;
    racketShowData->mesh = std::move(mesh);
    racketShowData->material = material;
    // Needs racketNo, set above, to look up the racket's angles, size and offset.
    PoseRacket(racket->length);

    buttonCallBack = std::move(callBack);
    frame->AddClickEvent({this, &RacketSelectButton::ClickRacket, racketNo});
    SetUnlockData(unlock, unlockOtherColorNum);
    if (GameDataParams::RACKET_UNLOCK_DESC.contains(racketNo) ||
        GameDataParams::RACKET_TOURNAMENT_UNLOCK_DESC.contains(racketNo)) {
        lockObj->color = REWARD_LOCK_COLOR;
    }
}

// Every racket is drawn about as long as the first, with its middle over the cell's.
void RacketSelectButton::PoseRacket(float length) {
    const GameDataParams::RacketData row = GameDataParams::GetRacketData(racketNo);
    const Vec3 size =
        RacketListManager::Instance()->ListSize(racketNo, GameDataParams::RacketBtnSizeStd, racketScaleCorr);
    const Quat rot = math::Euler(row.eulerAngles);

    const Node shown = racketShowData->node;
    shown.SetLocalScale(size);
    shown.SetLocalRotation(rot);
    // The model is moved half its drawn length along its own forward axis to centre it: a length
    // of 2 at scale 100 moves it by 100. The lift and buttonOffset are added unrotated.
    shown.SetLocalPosition(math::FORWARD * -RACKET_LIFT + rot * math::FORWARD * (length * 0.5f * size.y) +
                           row.buttonOffset);
}

void RacketSelectButton::SetUnlockData(bool unlock, int unlockOtherColorNum) {
    isOtherColor = unlockOtherColorNum > 0;
    // 0 hides the mark, 2 picks the second picture, and another positive number picks the first.
    objOtherColorMark->SetPicture(unlockOtherColorNum == 2 ? "other_color_mark_2" : "other_color_mark");
    objOtherColorMark->node.SetActive(isOtherColor);
    lockObjBack.SetActive(!unlock);
}

void RacketSelectButton::ClickRacket(int racketNumber) {
    buttonCallBack(buttonNo, racketNumber);
}

}  // namespace brisken
