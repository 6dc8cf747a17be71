#include "challenge/ChallengeStageData.h"
#include "challenge/templates/ChallengeSelectTemplates.h"

namespace brisken::challenge_templates {
namespace {

// The stages of each area, easiest first. An area joins as a row; the selection ends in the page that announces more.
constexpr const char* AREAS[][6] = {
    {"KnockTheEraser", "TapTheCorners", "PencilPins", "FloatingCan", "SpinningRuler", "SwitchAndBell"},
    {"MachineRally", "MarkerDominoes", "HitTheRuler", "SharpenerMole", "RollingMarkers", "EraserCastle"},
    {"SoccerBallTree", "EmptyCans", "NumberPanels", "GuardedGlueSticks", "TurningTable", "WallBounce"},
    {"RestOnTheUnderlay", "HundredFiftyPoints", "TrafficLights", "ThroughTheRings", "LemonInTheBox", "FollowingTarget"},
    {"JustHundred", "EdgeBottles", "SpongeTray", "ShelfCans", "PopUpMoles", "PrincessRescue"},
};

}  // namespace

void BuildChallengeData(Node root) {
    const auto catalogue = root.AddChild("ChallengeStageData").Add<ChallengeStageData>();
    for (const auto& area : AREAS) catalogue->stageList.push_back({{std::begin(area), std::end(area)}});
}

}  // namespace brisken::challenge_templates
