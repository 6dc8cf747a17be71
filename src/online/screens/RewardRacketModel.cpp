/*
 * Scales a racket to the shown length of racket 0, corrects, turns and centres it by its own data,
 * and gives it its first colour.
 */
#include "online/screens/RewardRacketModel.h"

#include "data/GameDataParams.h"
#include "rally/racket/RacketListManager.h"
#include "rally/racket/RacketScript.h"

namespace brisken {

Node MakeRewardRacketModel(Node parent, int no, float scale, float z) {
    const Ref<RacketListManager> catalogue = RacketListManager::Instance();
    const GameDataParams::RacketData row = GameDataParams::GetRacketData(no);
    const Node model = catalogue->InstantiateObj(no, parent.Position(), parent.Rotation(), parent);
    model.SetLocalRotation({});
    const Ref<RacketScript> racket = model.Get<RacketScript>();
    const float length = racket->GetLengthData();
    const float toStandardLength = catalogue->GetRacketScript(0)->GetLengthData() / length;
    // A racket twice as long as racket 0 gets the factor 0.5 here, before its own correction.
    model.SetLocalScale(GameDataParams::RacketSelectSizeStd * (toStandardLength * row.showSizeCorr * scale));
    model.SetEuler(row.eulerAngles);
    // Centred along its shaft, which now points where its pose turned it.
    const Vec3 forward = model.LocalRotation() * math::FORWARD;
    Vec3 at = forward * (length * 0.5f * model.LocalScale().y) + row.buttonOffset * scale;
    // Set last, because the shaft's direction and the offset may both have moved the depth.
    at.z = z;
    model.SetLocalPosition(at);
    racket->ChangeColor(0);
    return model;
}

}  // namespace brisken
