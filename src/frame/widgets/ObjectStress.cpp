/*
 * Makes sprites pulse by scaling them from the sizes recorded in OnCreate. OnUpdate holds them
 * still during a press, waits briefly after the release and then starts the wave again.
 */
#include "frame/widgets/ObjectStress.h"

#include "engine/core/Time.h"
#include "engine/ui/TouchArea.h"
#include "frame/TouchManager.h"

namespace brisken {
namespace {

constexpr float REST_AFTER_PRESS = 0.2f;
constexpr float SWELL = 0.05f;

}  // namespace

void ObjectStress::OnCreate() {
    // The loops run over mSpriteSize, so a sprite added to mSprite later does not pulse until this
    // runs again.
    mSpriteSize.clear();
    for (const Node& sprite : mSprite) mSpriteSize.push_back(sprite.LocalScale());
}

void ObjectStress::ResetScale() {
    mTime = 0;
    for (size_t i = 0; i < mSpriteSize.size(); ++i) mSprite[i].SetLocalScale(mSpriteSize[i]);
}

bool ObjectStress::IsPressed() const {
    // With no touch area on this object or above it, nothing counts as a press and the pulse goes
    // on.
    const Ref<TouchArea> area = node.GetInParents<TouchArea>();
    return area && TouchManager::Instance()->CheckHitObject(area->node);
}

void ObjectStress::OnUpdate() {
    if (IsPressed()) {
        // While held, the sprites keep the scale they had; only the release starts the rest.
        if (!TouchManager::Instance()->CheckTouchUp()) return;
        pressInterval = REST_AFTER_PRESS;
        mTime = 0;
    } else if (pressInterval > 0) {
        pressInterval -= Time::Delta();
    } else {
        mTime += Time::Delta();
        // The sine is shifted to run from 0 to 2, so sprites never go below their recorded size.
        // At STRESS_SCALE 1.05 the factor runs from 1 to 1 + 2 * 1.05 * 0.05 = 1.105.
        const float factor = 1 + (1 + std::sin(mTime * STRESS_SPEED)) * STRESS_SCALE * SWELL;
        for (size_t i = 0; i < mSpriteSize.size(); ++i) mSprite[i].SetLocalScale(mSpriteSize[i] * factor);
    }
}

}  // namespace brisken
