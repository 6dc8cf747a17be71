#pragma once

#include <string_view>
#include <vector>

#include "challenge/ChallengeData.h"
#include "challenge/ObjContactSound.h"
#include "engine/scene/Node.h"
#include "rally/templates/stages/kit/Model.h"

namespace brisken {

class ChallengeHitCheck;
class ChallengeObj;
class ChallengeStage;

// The short recipes that the second area's stages are built from: the rules at the root, desk things that the rules
// watch, zones and serve machines. Positions are in the field, whose origin is on the floor under the net; a
// thing's `at` is the middle of its underside.
namespace area1 {

// Registers the six stages under "Stage/Area1/<name>".
void RegisterStages();

void BuildMachineRally(Node root);
void BuildMarkerDominoes(Node root);
void BuildHitTheRuler(Node root);
void BuildSharpenerMole(Node root);
void BuildRollingMarkers(Node root);
void BuildEraserCastle(Node root);

struct Rules {
    ChallengeData::PlayType play = ChallengeData::PlayType::STOCK;
    ChallengeData::ClearType clear = ChallengeData::ClearType::TARGET_DROP;
    ChallengeData::ServeType serve = ChallengeData::ServeType::MYSELF;
    int stock = 3;
    int limitTime = 0;  // seconds
    int clearNeed = 1;
    int racketNo = 0, racketColor = 0;
    float stopTimeLimit = 1;  // seconds of flight before a shot counts as over
    const char* conditions = "";
    bool isCreateCloneBall = false;
};

Ref<ChallengeStage> AddStage(Node root, const Rules& rules);

// ROUND gives a round thing three boxes turned about its length for a collider, which stands on its end and rolls on
// its side; one that isLying lies along x. An engine cylinder lying on the desk rocks itself into rolling.
enum class Shape { BOX, ROUND };

struct Thing {
    std::string_view name;
    stages::Model model;
    Vec3 at;
    float yaw = 0;
    float mass = 0.3f;
    bool isTarget = true;
    Shape shape = Shape::BOX;
    bool isLying = false;
    ObjContactSound::ObjType sound = ObjContactSound::ObjType::ERASER;
};

// A watched thing with a body, its collider fitted to the model's bounds and its middle at the bounds' centre.
Ref<ChallengeObj> AddThing(Ref<ChallengeStage> stage, const Thing& thing);

// A trigger box, its middle at `at`; a "Target" zone is counted by a contact clear.
Node AddZone(Ref<ChallengeStage> stage, std::string_view name, Vec3 at, Vec3 size, bool isTarget);
// A counting zone for the shuttle's entries, marked on the desk by a paper square.
Ref<ChallengeHitCheck> AddTargetPatch(Ref<ChallengeStage> stage, std::string_view name, Vec3 onDesk, Vec2 size,
                                      Paint paint);

// A machine at `at` that serves at each of the points in turn, drawn at random.
void AddMachine(Ref<ChallengeStage> stage, Vec3 at, const std::vector<Vec3>& targets);

// A solid prism from an outline in x and y, `depth` deep along z and centred on it: a polygon collider and looks.
Node AddPolygonSolid(Ref<ChallengeStage> stage, std::string_view name, Vec3 at, const std::vector<Vec2>& outline,
                     float depth, Paint paint);

// The light-blue sheet, the red tape and the like: flat looks with no collider.
void AddDecal(Node parent, std::string_view name, Vec3 onDesk, Vec2 size, Paint paint);

}  // namespace area1
}  // namespace brisken
