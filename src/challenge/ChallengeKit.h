#pragma once

#include <string>

#include "challenge/ChallengeBall.h"
#include "frame/SoundIndex.h"

namespace brisken {

class ChallengeObj;
class Collider;
class Racket;

// What the stage kit's components share: the shuttle's state, the NG flag, the tags they filter contacts by, and
// the listed stage object that a contact belongs to. Every one of them also works where no challenge scene exists,
// as when a stage is drawn for its thumbnail.
namespace ChallengeKit {

Ref<ChallengeBall> Shuttle();
// NONE without a shuttle.
ChallengeBall::State ShuttleState();
// Set up for the next serve: its state is STANDBY or SERVE_STANDBY.
bool IsShuttleWaiting();

// The player's racket, number 0, among the live rackets; none when there is none.
Ref<Racket> PlayerRacket();

// Raises the stage's NG flag, unless the rule is switched off after a clear and the stage is already cleared.
void RaiseNg(bool invalidAfterClear = false);

// Whether a tag is one that the flags watch: "Ball", "Object", "Target".
bool IsWatched(const std::string& tag, bool ball, bool object, bool target);
bool IsStageObjTag(const std::string& tag);

// The object a trigger contact reports: the other collider's body, or the collider's own object without one.
Node OwnerOf(const Collider& collider);
// The stage's listed ChallengeObj on that scene object, or none.
Ref<ChallengeObj> StageObj(Node obj);

// A mover heading from a leg's start to a target is on its way until it is within ARRIVAL_DISTANCE of the target or
// has gone farther from the start than the target lies, so that an overshoot counts as arrival too.
inline constexpr float ARRIVAL_DISTANCE = 0.1f;
bool IsOnTheWay(Vec3 position, Vec3 start, Vec3 target);

// Plays an effect once, from the start; MAX_NUM is no sound.
void PlaySe(Se index);

}  // namespace ChallengeKit
}  // namespace brisken
