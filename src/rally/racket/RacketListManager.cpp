/*
 * Builds racket models by number, gives access to parts of shared specimens, and works out the
 * order in which lists show the rackets. PlaceModel makes a new model on each call and sizes it
 * through ListSize, which reads lengths from the specimens. Model numbers pass through KnownNumber
 * before they index racketResName, which has to be filled before the first specimen is made.
 */
#include "rally/racket/RacketListManager.h"

#include <algorithm>

#include "data/GameDataParams.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "rally/racket/RacketScript.h"

namespace brisken {

Ref<RacketScript> RacketListManager::GetRacketScript(int no) {
    return Specimen(no).Get<RacketScript>();
}

SharedMesh RacketListManager::GetMeshFilter(int no) {
    return GetMeshRenderer(no)->mesh;
}

Ref<MeshRenderer> RacketListManager::GetMeshRenderer(int no) {
    return Specimen(no).Get<MeshRenderer>();
}

Node RacketListManager::InstantiateObj(int no, Vec3 pos, Quat rot, Node parent) {
    return Instantiate(racketResName[KnownNumber(no)].resName, pos, rot, parent);
}

// With length 2 for racket 0 and 4 for this one the ratio is 0.5, so `size` is halved before the
// row's correction and `factor` apply. The lengths are unscaled, so a specimen's own scale has no
// effect.
Vec3 RacketListManager::ListSize(int no, Vec3 size, float factor) {
    const float toStandardLength = GetRacketScript(0)->GetLengthData() / GetRacketScript(no)->GetLengthData();
    return size * (toStandardLength * GameDataParams::GetRacketData(no).showSizeCorr * factor);
}

Node RacketListManager::PlaceModel(int no, Node parent, Vec3 size, float factor, float offsetFactor, float z,
                                   std::optional<int> color) {
    const GameDataParams::RacketData row = GameDataParams::GetRacketData(no);
    const Node model = InstantiateObj(no, parent.Position(), parent.Rotation(), parent);
    model.SetLocalRotation({});
    const Ref<RacketScript> racket = model.Get<RacketScript>();
    // Scale and pose are set before the position, which is worked out from both: length 1 at y
    // scale 2 moves the model 1 unit along its shaft.
    model.SetLocalScale(ListSize(no, size, factor));
    model.SetEuler(row.eulerAngles);
    // The shaft now points where the pose turned it.
    Vec3 at = model.LocalRotation() * math::FORWARD * (racket->GetLengthData() * 0.5f * model.LocalScale().y) +
              row.buttonOffset * offsetFactor;
    at.z = z;
    model.SetLocalPosition(at);
    if (color) racket->ChangeColor(*color);
    return model;
}

const std::vector<int>& RacketListManager::GetSelectOrder() {
    if (!selectOrderData.empty()) return selectOrderData;
    for (int no = 0; no < GetRacketNum(); ++no) {
        // The rule for 0 has already placed 1 to 61 when the loop reaches them, so they are
        // skipped; a number 62 would go at the end.
        if (std::ranges::count(selectOrderData, no) > 0) continue;
        selectOrderData.push_back(no);
        if (const int rule = CheckOrderInsert(no); rule >= 0) {
            std::ranges::copy(selectOrderInsertData[rule].insertNo, std::back_inserter(selectOrderData));
        }
    }
    return selectOrderData;
}

int RacketListManager::CheckOrderInsert(int orderNo) const {
    const auto rule = std::ranges::find(selectOrderInsertData, orderNo, &OrderInsertData::orderNo);
    return rule == selectOrderInsertData.end() ? -1 : static_cast<int>(rule - selectOrderInsertData.begin());
}

int RacketListManager::KnownNumber(int no) const {
    if (no >= 0 && no < GetRacketNum()) return no;
    Log::Error("存在しないラケット" + std::to_string(no) + " : " + std::to_string(GetRacketNum()));
    return 0;
}

Node RacketListManager::Specimen(int no) {
    if (!shelf) {
        shelf = node.AddChild("Specimens");
        shelf.SetActive(false);
        // Sized only once, so names added to racketResName later would have no slot.
        objList.resize(racketResName.size());
    }
    no = KnownNumber(no);
    if (!objList[no]) objList[no] = Instantiate(racketResName[no].resName, shelf);
    return objList[no];
}

}  // namespace brisken
