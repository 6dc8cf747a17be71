#pragma once

#include "engine/scene/Node.h"

namespace brisken {

class MiniGameManager;
class TutorialManager;
struct DeskRig;

namespace practice_templates {

void BuildTutorial(Node root);
void BuildMiniGame(Node root);

// The first stage's room, floor and bare desk.
void AddClassroom(const DeskRig& rig);
void AddCourtAndNet(const DeskRig& rig);

// The picture in which a hand shows how the racket is moved.
void AddDemonstration(Ref<TutorialManager> tutorial, Node parent, At at);
// The toy, standing on `desk`, and the racket that hangs above it.
void AddRoulette(Ref<MiniGameManager> game, Node desk);

}  // namespace practice_templates
}  // namespace brisken
