#pragma once

#include <vector>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/scene/Component.h"

namespace brisken {

class ParamGauge;
class ParamSuperShot;
class Sprite;
class Text;

// The large preview of one racket with its name, gauges and stars. It turns by itself until a finger turns it.
class RacketSelectManager : public Component {
public:
    using RACKET_COLOR_TYPE = GameSaveData::RACKET_COLOR_TYPE;

    static constexpr float POWER_ANIM_TIME = 0.3f, CONTROL_ANIM_TIME = 0.3f, CHARGE_ANIM_TIME = 0.3f;
    static constexpr float RARITY_ANIM_TIME = 0.3f, RARITY_ANIM_INTERVAL = 0.08f;

    Node rootRacketOperation;  // the pivot
    Node racketCreateAnchor;
    Node hitCheckArea;
    Ref<Text> racketNameText;
    Ref<ParamGauge> powerGauge, controlGauge, chargeGauge;
    Ref<ParamSuperShot> superShot;
    std::vector<Ref<Sprite>> rarity;
    float racketScaleCorr = 1;
    float ROT_SPEED = 0.5f;  // degrees a frame

    void CreateRacket(int no, RACKET_COLOR_TYPE color);
    int GetSelectRacketNo() const { return selectRacketNo; }
    RACKET_COLOR_TYPE GetSelectClubColor() const { return racketColor; }

    void AnimationPower(float power);
    void AnimationControl(float control);
    void AnimationCharge(float charge);
    void SetSuperShotType(GameDataParams::SuperShotType type);
    void AnimationRarity(int lastStar);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowModel(const GameDataParams::RacketData& row);
    void SetRarityAlpha(int star, float alpha);
    void FollowFinger();

    std::vector<Node> racketObj;  // by racket number; each is made when first shown
    std::vector<Vec3> rarityDefaultPos;
    int selectRacketNo = 0;
    RACKET_COLOR_TYPE racketColor = RACKET_COLOR_TYPE::COLOR_0;
    float rotIntervalTime = 0;
    bool isTouch = false;
    bool isAutoRot = false;
};

}  // namespace brisken
