/*
 * Slides a ribbon with a point total from its resting place to the centre and on to the mirrored
 * spot on the far side. Play clears any ribbon still running, then queues both slides at once; the
 * end of the first runs the caller's callback and the end of the second hides the ribbon.
 */
#include "match/PointGetProduction.h"

#include <fmt/core.h>

#include "data/GameSaveData.h"
#include "devtools/DebugManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/PlacementExtensions.h"

namespace brisken {

void PointGetProduction::OnCreate() {
    wSizeDef = getPoint->Size().x;
    posDef = pointAnchor.LocalPosition();
}

void PointGetProduction::Play(int point, bool addPoint, Action action, float posY, bool isPlaySe) {
    getPoint->SetText(fmt::format("{}P", point));
    // The shift is half of what the text has grown beyond its width at creation: 40 units wider
    // moves the anchor by 20.
    SetLocalPositionX(textAnchor, (getPoint->Size().x - wSizeDef) / 2);
    ResetProduction();

    SetLocalPositionY(pointAnchor, posDef.y + posY);
    SetLocalPositionY(getEffect->node, posDef.y + posY);
    pointAnchor.SetActive(true);
    Tween::MoveTo(pointAnchor, {X = 0.f, TIME = ANI_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutBack,
                                CALL_END_METHOD = {this, &PointGetProduction::Arrive}});
    // With ANI_TIME at 1 the ribbon arrives at 1 s, stands until 2 s and is gone at 3 s.
    Tween::MoveTo(pointAnchor, {X = -posDef.x, TIME = ANI_TIME, DELAY = 2 * ANI_TIME, IS_LOCAL = true,
                                CALL_END_METHOD = {this, &PointGetProduction::Depart}});
    getEffect->Play();

    // Paid at once rather than on arrival, so a ribbon that is cut short costs no points.
    if (addPoint) GameSaveData::AddHavePoint(point);
    if (isPlaySe) AudioManager::Instance()->SePlay(Se::POINT_GET);
    finishCallBack = std::move(action);
}

void PointGetProduction::Arrive() {
    // The member is emptied before the call, so a callback that calls Play again can store its
    // own.
    std::exchange(finishCallBack, {})();
}

void PointGetProduction::Depart() {
    pointAnchor.SetActive(false);
}

void PointGetProduction::ResetProduction() {
    // Otherwise a pending departure would drag off and hide the new ribbon.
    Tween::Stop(pointAnchor);
    SetLocalPositionX(pointAnchor, posDef.x);
    pointAnchor.SetActive(false);
    getEffect->Stop();
    getEffect->Clear();
}

// A developer's preview. It pays nothing, so a player at a keyboard must not stumble on it.
void PointGetProduction::OnUpdate() {
    if (!Input::WasKeyPressed(Key{'S'}) || !DebugManager::Instance()->IsDebug()) return;
    Play(Random::Range(10, 3000), false, [] { Log::Info("ポイント獲得演出"); });
}

}  // namespace brisken
