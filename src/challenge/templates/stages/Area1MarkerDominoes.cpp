// Markers stand in four lines running away from the net, the first of each where a serve comes down: knock three
// over. Each shuttle stays on the desk where it comes to rest, so a later serve can push through the ones before it.
// Standing or fallen, a marker is a box here: it need not roll, and twelve round ones cost the physics three times
// the shapes.
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/templates/stages/Area1Kit.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area1 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

constexpr float LINE_X[] = {-1.05f, -0.35f, 0.35f, 1.05f};
constexpr int LINE_LENGTH = 3;
constexpr float LINE_Z = 2.3f, SPACING = 0.42f;  // closer than a marker is long, so each reaches the next
constexpr float MARKER_LENGTH = 0.7f;

}  // namespace

void BuildMarkerDominoes(Node root) {
    const auto stage = AddStage(root, {.play = ChallengeData::PlayType::STOCK,
                                       .clear = ChallengeData::ClearType::TARGET_FALL,
                                       .serve = ChallengeData::ServeType::MYSELF,
                                       .stock = 4,
                                       .clearNeed = 3,
                                       .racketNo = 2,
                                       .stopTimeLimit = 2,
                                       .conditions = "４球でペンを３本たおそう！\n打った球は机に残るよ",
                                       .isCreateCloneBall = true});
    for (int line = 0; line < std::ssize(LINE_X); ++line) {
        for (int i = 0; i < LINE_LENGTH; ++i) {
            AddThing(stage, {.name = "Marker",
                             .model = Marker(MARKER_LENGTH, Rainbow(line * LINE_LENGTH + i)),
                             .at = {LINE_X[line], SURFACE_HEIGHT, LINE_Z + i * SPACING},
                             .mass = 0.15f,
                             .sound = ObjContactSound::ObjType::PLASTIC});
        }
    }
}

}  // namespace brisken::area1
