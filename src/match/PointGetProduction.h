#pragma once

#include "frame/SingletonCustom.h"

namespace brisken {

class ParticleSystem;
class Text;

// The ribbon that slides across the screen whenever points are paid.
class PointGetProduction : public SingletonCustom<PointGetProduction> {
public:
    static constexpr float ANI_TIME = 1;

    Node pointAnchor;  // rests off screen
    Node textAnchor;
    Ref<Text> getPoint;
    Ref<ParticleSystem> getEffect;

    // `addPoint` is for callers that have not paid the points themselves. `action` runs when the ribbon has arrived.
    void Play(int point, bool addPoint = false, Action action = {}, float posY = 0, bool isPlaySe = true);
    void ResetProduction();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Arrive();
    void Depart();

    float wSizeDef = 0;
    Vec3 posDef;
    Action finishCallBack;
};

}  // namespace brisken
