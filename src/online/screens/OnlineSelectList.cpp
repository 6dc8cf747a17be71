/*
 * Fills one button of a racket list. SetRacket stores the number, has CreateSelectRacket replace
 * the button's model, and then shows or hides the colour mark; PlaceRacket does the posing and
 * hands back the resulting local transform.
 */
#include "online/screens/OnlineSelectList.h"

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/ui/Sprite.h"
#include "rally/racket/RacketListManager.h"

namespace brisken {

Node OnlineSelectList::PlaceRacket(Node parent, int no, Vec3 base, float sizeFactor, float offsetFactor, float z,
                                   std::optional<int> color, RacketShowData* placed) {
    const Node model = RacketListManager::Instance()->PlaceModel(no, parent, base, sizeFactor, offsetFactor, z, color);
    if (placed) *placed = {model.LocalRotation(), model.LocalPosition(), model.LocalScale()};
    return model;
}

void OnlineSelectList::SetRacket(int _index) {
    index = _index;
    // A number outside the catalogue is still stored in index, while the model and mark already on
    // the button stay as they were.
    if (_index < 0 || _index >= GameDataParams::GetRacketNum()) return;
    CreateSelectRacket(_index);
    const bool otherColor = GameSaveData::GetUnlockRacketOtherColorNum(_index) == 1;
    if (otherColor) colorIcon->SetPicture("other_color_mark");
    colorIcon->node.SetActive(otherColor);
}

void OnlineSelectList::CreateSelectRacket(int _no) {
    if (selectRacketObj) selectRacketObj.Destroy();
    selectRacketObj = PlaceRacket(node, _no, GameDataParams::RacketBtnSizeStd * racketScaleCorr, RACKET_SIZE, 1,
                                  RACKET_Z, std::nullopt, &racketShowData);
}

}  // namespace brisken
