/*
 * Pairs each of the area's stage names with the function that builds it, and hands the whole table
 * to the shared registration under the area's number.
 */
#include "challenge/templates/stages/Area3Kit.h"
#include "challenge/templates/stages/AreaStages.h"
#include "challenge/templates/stages/LaterAreas.h"

namespace brisken::area3 {
namespace {

constexpr int AREA_NO = 3;

// Easiest first; the catalogue lists the same names.
constexpr StageEntry STAGES[] = {
    {"RestOnTheUnderlay", BuildRestOnTheUnderlay}, {"HundredFiftyPoints", BuildHundredFiftyPoints},
    {"TrafficLights", BuildTrafficLights},         {"ThroughTheRings", BuildThroughTheRings},
    {"LemonInTheBox", BuildLemonInTheBox},         {"FollowingTarget", BuildFollowingTarget},
};

}  // namespace

// A builder missing from STAGES is not registered here.
void RegisterStages() {
    RegisterAreaStages(AREA_NO, STAGES);
}

}  // namespace brisken::area3
