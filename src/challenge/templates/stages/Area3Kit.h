#pragma once

#include "challenge/templates/stages/Area1Kit.h"

namespace brisken {

class Stage_MatchColorToTrafficLight;

// The fourth area's stages, whose rules a script of their own shapes, and the recipes that only they use. They stand
// on the second area's kit: rules, watched things, zones and machines. Positions are in the field, as there.
namespace area3 {

// Easiest first.
void BuildRestOnTheUnderlay(Node root);
void BuildHundredFiftyPoints(Node root);
void BuildTrafficLights(Node root);
void BuildThroughTheRings(Node root);
void BuildLemonInTheBox(Node root);
void BuildFollowingTarget(Node root);

// A watched thing that rolls: a ball's collider round the model's middle, the model's bounds giving its size.
Ref<ChallengeObj> AddBall(Ref<ChallengeStage> stage, std::string_view name, const stages::Model& model, Vec3 at,
                          float mass, bool isTarget);

// A signal panel on a post, its green face toward the player when it starts right, its red face otherwise.
Ref<Stage_MatchColorToTrafficLight> AddTrafficLight(Ref<ChallengeStage> stage, Vec3 at, bool isCorrect);

// A solid block with looks and no body, such as a box's wall: `at` is the middle of its underside.
Node AddBlock(Node parent, std::string_view name, Vec3 at, Vec3 size, Paint paint, float yaw = 0);

// Models, standing on their origin and facing the player.
stages::Model Lemon();
stages::Model Bee();
stages::Model Underlay(Vec2 size);

}  // namespace area3
}  // namespace brisken
