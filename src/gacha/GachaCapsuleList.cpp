/*
 * Fills the slots with capsules cloned from the scene's templates and passes the outcome of a shot
 * on to the scene. HitCheck reports the first hit, and SlowMotionRoutine reports a miss if no hit
 * has come by the end of the slowdown. Both turn on hitCheckFlg, which stays set until Init clears
 * it, so Init has to run before another hit can count.
 */
#include "gacha/GachaCapsuleList.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "frame/AudioManager.h"
#include "gacha/GachaCapsule.h"
#include "gacha/Scene_Gacha.h"

namespace brisken {

Routine GachaCapsuleList::InitRoutine() {
    for (Ref<GachaCapsule>& made : capsule) {
        if (made) made->node.Destroy();
        made = {};
    }

    std::array<int, CAPSULE_NUM> kinds{0, 1, 2, 3, 4, 5};
    // Seeded from the calendar, as the scene's own numbers must not be drawn for a look.
    RandomStream shuffle(static_cast<uint64_t>(Time::UtcNow().Ticks()));
    // Each pass swaps one of the first n entries into place n - 1, so no look is repeated: at n =
    // 6 place 5 is settled, and later passes leave it alone.
    for (int n = CAPSULE_NUM; n >= 2; --n) std::swap(kinds[shuffle.Range(0, n)], kinds[n - 1]);

    const auto& templates = sceneGacha->capsuleTemplates;
    for (int i = 0; i < CAPSULE_NUM; ++i) {
        co_await Seconds(APPEAR_INTERVAL);
        if (kinds[i] >= std::ssize(templates) || !templates[kinds[i]] || !capsulePos[i]) {
            Log::Warning(fmt::format("GachaCapsuleList: no capsule look {} or slot {}", kinds[i], i));
            // The slot's entry stays empty, which is why HitCheck tests each one.
            continue;
        }
        const Node made = templates[kinds[i]]->node.Clone();
        made.SetParent(capsulePos[i], false);
        made.SetLocalPosition(DROP_FROM);
        made.SetLocalScale(Vec3(CAPSULE_SCALE));
        made.SetActive(true);
        capsule[i] = made.Get<GachaCapsule>();
        capsule[i]->Init(capsuleList, i, kinds[i]);
    }
}

void GachaCapsuleList::HitCheck(int _num, int _kind) {
    if (hitCheckFlg) return;
    AudioManager::Instance()->SePlay(Se::GACHA_CAPSULE_OPEN);
    hitCheckFlg = true;
    for (const Ref<GachaCapsule>& other : capsule) {
        if (other && other->num != _num) other->Freeze();
    }
    hitNumCapsule = _num;
    hitKindCapsule = _kind;
    sceneGacha->HitCapsule(_num, _kind);
}

void GachaCapsuleList::SlowMotion() {
    if (!hitCheckFlg) StartRoutine(SlowMotionRoutine());
}

Routine GachaCapsuleList::SlowMotionRoutine() {
    Time::SetScale(SLOW_SCALE);
    sceneGacha->SlowMotion();
    co_await Seconds(SLOW_TIME);
    Time::SetScale(1);
    if (!hitCheckFlg) sceneGacha->NohitCapsule();
}

void GachaSlowMotion::OnTriggerEnter(Collider& other) {
    // The scale test keeps a second entry during the slowdown from starting another routine.
    if (!capsuleList || other.node.Name() != BALL_NAME || Time::Scale() != 1) return;
    capsuleList->SlowMotion();
}

}  // namespace brisken
