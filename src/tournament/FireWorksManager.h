#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

class FireWorksEffect;
struct ParticleSettings;

// The catalogue of fireworks: inactive objects, one a type.
class FireWorksList : public Component {
public:
    float effectScale = 1;
    std::vector<Ref<FireWorksEffect>> fireWorksList;

    int FireworksTypeNum() const { return static_cast<int>(fireWorksList.size()); }
    Ref<FireWorksEffect> GetFireworks(int index) const;
    Ref<FireWorksEffect> GetFireworks(Node obj) const;  // the one whose rocket is on `obj`, else the first
    void FireWorksChange(int no, Color startColor);

    void OnCreate() override;
};

// Launches fireworks one after another from random points of a box over its object, each in random colours and
// with a randomly stretched rocket, with the sounds of the launch and of the bang.
class FireWorksManager : public Component {
public:
    bool isPlay = false;
    float createTime = 1;  // seconds of launching left, unless it loops
    bool isLoop = false;
    Ref<FireWorksList> fireWorksList;
    Node fireWorksCreate;  // where launched fireworks are placed
    // The launch box: as wide as this, and as high, above the object. Only a size, so that it catches no touch.
    Vec2 launchBoxSize{600, 400};
    float height = 0, width = 0;  // the box's height and half width, read from it while playing
    float createRate = 1;         // launches per 10 seconds
    float nowTime = 0;            // since the last launch
    std::vector<Ref<FireWorksEffect>> createEffectList;
    ParticleSettings* effectData = nullptr;  // the newest firework's rocket
    Quat rotate;
    float ExplosionRangeMin = 0.8f, ExplosionRangeMax = 1.2f;
    float redColorMin = 0.5f, redColorMax = 1;
    float greenColorMin = 0.5f, greenColorMax = 1;
    float blueColorMin = 0.5f, blueColorMax = 1;
    Color startColor;
    int createFirworksType = 0;
    std::vector<bool> isCreateEffective;

    bool IsPlay() const { return isPlay; }
    void IsPlay(bool play);
    bool IsLoop() const { return isLoop; }
    void IsLoop(bool loop) { isLoop = loop; }
    int FireworksTypeNum() const;

    void Clear();
    void SetIsCreateEffective(bool effective, int index);
    void FadeOut(float speed);

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    float Interval() const { return 1 / (createRate * 0.1f); }
    void Launch();
    Color RandomColor() const;
};

}  // namespace brisken
