/*
 * Gives the racket a new model, and derives its strengths from the table row and its hit sizes
 * from the model's collider. CreateRacket settles the racket and colour numbers, builds the model
 * and only then calls MeasureModel, which needs the new collider. The hit tests, the serve and the
 * postures work with the sizes stored there.
 */
#include "frame/PlacementExtensions.h"
#include "rally/CAC.h"
#include "rally/racket/Racket.h"
#include "rally/racket/RacketListManager.h"
#include "rally/racket/RacketScript.h"

namespace brisken {

void Racket::CreateRacket(int selectNo, int colorNo) {
    node.SetLocalPosition(localPosDef);
    objModel.Destroy();

    // The numbers may come from another player's record.
    this->selectNo = selectNo >= 0 && selectNo < GameDataParams::GetRacketNum() ? selectNo : 0;
    baseData = GameDataParams::GetRacketData(this->selectNo);
    // The row is loaded first because the length of its power table decides which colours are
    // valid.
    this->colorNo = colorNo >= 0 && colorNo < std::ssize(baseData.power) ? colorNo : 0;
    // A table value of 1 is neutral: power 3 gives 1.4 and control 3 gives 1.5.
    smashPower = (baseData.power[this->colorNo] - 1) * 0.2f + 1;
    controlPower = (baseData.control[this->colorNo] - 1) * 0.25f + 1;

    objModel = CAC::RLM()->InstantiateObj(this->selectNo, rootModel.Position(), math::Euler(MODEL_DEF_ROT), rootModel);
    objModel.SetLocalScale(baseData.mainScale);
    objModel.SetLocalEuler(MODEL_DEF_ROT);
    racketScript = objModel.Get<RacketScript>();
    racketScript->ChangeColor(this->colorNo);
    SetLocalPositionY(rootModel, baseData.offsetY);
    MeasureModel();
}

void Racket::MeasureModel() {
    constexpr Vec2 FACE_MARGIN{0.3f, 0.5f};

    colModel = objModel.Get<BoxCollider>();
    const Vec2 face{colModel->size.x, colModel->size.z};
    const float faceHeight = -colModel->center.z;
    const Vec2 half = face / 2.f;

    SetLocalPositionY(topAnchor, std::abs(faceHeight) + half.y);
    // The corners lie around the face's own centre. CreateHitSize rolls them and takes their
    // extent, so their order does not matter.
    hitColPointBase = {{{-half.x, half.y, 0}, {-half.x, -half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}}};
    CHECK_LENGTH = SizeRacketColAdjust().z / 2;
    // Only width and height follow the face; z keeps its value.
    CHECK_SIZE = Vec3((face + FACE_MARGIN) * Vec2(node.LocalScale()), CHECK_SIZE.z);
    hitCheckWidth = CHECK_SIZE.x;

    checkPointDefLocalPos = {checkPoint.LocalPosition().x, faceHeight, CHECK_SIZE.z * ForwardZ()};
    checkPoint.SetLocalPosition(checkPointDefLocalPos);
}

void Racket::ChangeBaseAlpha(Material& material, float alpha) {
    material.color.a = material.outlineColor.a = alpha;
}

void Racket::SetModelAlpha(float alpha) {
    for (const auto& part : objModel.GetAllInChildren<MeshRenderer>()) ChangeBaseAlpha(part->material, alpha);
}

}  // namespace brisken
