/*
 * Models the glue stick and the can, and sets up things whose hits a stage script can answer. Both
 * models are drawn at unit size from their base at y 0 and scaled as a whole at the end, so they
 * still stand on the desk at any scale. AddHittable lets the second area's kit make the thing,
 * then adds a hit counter and returns both with the body, ready to be put in a script's list.
 */
#include "challenge/templates/stages/Area2Kit.h"

#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "engine/physics/RigidBody.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area2 {
namespace {

using namespace stages;

}  // namespace

Model GlueStick(uint32_t paint, float scale) {
    // Each layer is slightly wider than the one it covers, 0.08, 0.082, then the label at 0.083,
    // so that the surfaces don't coincide.
    const Model stick = Model{.sides = 12}
                            .Post(0.084f, 0.06f, Darker(paint, 0.2f))
                            .Post(0.08f, 0.24f, WHITE, {0, 0.06f, 0})
                            .Post(0.082f, 0.12f, paint, {0, 0.11f, 0})
                            .Panel({0.07f, 0.08f}, WHITE, {0, 0.13f, -0.083f})
                            .Post(0.088f, 0.14f, paint, {0, 0.3f, 0})
                            .Spot({0.06f, 0.06f}, Lighter(paint, 0.4f), {0, 0.442f, 0});
    return Model().Put(stick, {}, 0, scale);
}

Model EmptyCan(uint32_t paint, float scale) {
    const Model can = Model{.sides = 14}
                          .Lathe({{0.085f, 0}, {0.1f, 0.025f}, {0.1f, 0.3f}, {0.08f, 0.34f}}, STEEL)
                          .Post(0.102f, 0.2f, paint, {0, 0.05f, 0})
                          .Post(0.104f, 0.04f, WHITE, {0, 0.12f, 0})
                          .Spot({0.075f, 0.075f}, 0xD4DCE2, {0, 0.342f, 0})
                          .Spot({0.022f, 0.03f}, CHARCOAL, {0, 0.345f, -0.035f});
    return Model().Put(can, {}, 0, scale);
}

Hittable AddHittable(Ref<ChallengeStage> stage, const area1::Thing& thing) {
    const Ref<ChallengeObj> obj = area1::AddThing(stage, thing);
    // On the thing's own object, where the contacts of all its colliders arrive.
    const auto hits = obj->node.Add<ChallengeHitCheck>();
    hits->IS_MOMENT = hits->IS_BALL_CHECK = true;
    // Relies on AddThing having given the object its body.
    return {obj, obj->node.Get<RigidBody>(), hits};
}

}  // namespace brisken::area2
