#pragma once

#include "challenge/templates/stages/Area1Kit.h"

namespace brisken {

class ChallengeHitCheck;
class ChallengeObj;
class ChallengeStage;
class RigidBody;

// The third area's recipes, over the second area's kit: the desk things that its stage scripts push, spin, turn and
// let fall, and their looks. Positions are in the field, as in that kit.
namespace area2 {

inline constexpr int AREA_NO = 2;

// Easiest first.
void BuildSoccerBallTree(Node root);
void BuildEmptyCans(Node root);
void BuildNumberPanels(Node root);
void BuildGuardedGlueSticks(Node root);
void BuildTurningTable(Node root);
void BuildWallBounce(Node root);

// Upright, the cap on top.
stages::Model GlueStick(uint32_t paint, float scale = 1);
// Upright, with its ring pull on top.
stages::Model EmptyCan(uint32_t paint, float scale = 1);

// A watched thing that counts the shuttle's hits on itself, for the scripts that answer each hit.
struct Hittable {
    Ref<ChallengeObj> obj;
    Ref<RigidBody> rigid;
    Ref<ChallengeHitCheck> hits;
};
Hittable AddHittable(Ref<ChallengeStage> stage, const area1::Thing& thing);

}  // namespace area2
}  // namespace brisken
