#include "online/screens/OnlineSelectList.h"

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/ui/Sprite.h"
#include "rally/racket/RacketListManager.h"
#include "rally/racket/RacketScript.h"

namespace brisken {

Node OnlineSelectList::PlaceRacket(Node parent, int no, Vec3 base, float sizeFactor, float offsetFactor, float z,
                                   std::optional<int> color, RacketShowData* placed) {
    const Ref<RacketListManager> catalogue = RacketListManager::Instance();
    const GameDataParams::RacketData row = GameDataParams::GetRacketData(no);
    const Node model = catalogue->InstantiateObj(no, parent.Position(), parent.Rotation(), parent);
    model.SetLocalRotation({});
    const Ref<RacketScript> racket = model.Get<RacketScript>();
    const float length = racket->GetLengthData();
    const float toStandardLength = catalogue->GetRacketScript(0)->GetLengthData() / length;
    model.SetLocalScale(base * (toStandardLength * row.showSizeCorr * sizeFactor));
    model.SetEuler(row.eulerAngles);
    Vec3 at = model.LocalRotation() * math::FORWARD * (length * 0.5f * model.LocalScale().y) +
              row.buttonOffset * offsetFactor;
    at.z = z;
    model.SetLocalPosition(at);
    if (color) racket->ChangeColor(*color);
    if (placed) *placed = {model.LocalRotation(), at, model.LocalScale()};
    return model;
}

void OnlineSelectList::SetRacket(int _index) {
    index = _index;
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
