/*
 * Plays one serve through to its outcome and finds stage objects by name for the fourth area's
 * tests.
 */
#include "ChallengeArea4Test.h"

#include <vector>

#include "challenge/ChallengeBall.h"

namespace brisken {

Area4Test::End Area4Test::ServeOnce(float x, float drift) {
    ServeAt(x, drift);
    End end = PlayOut(5, [] { return Players().GetBall()->IsStopCheck(); });
    // Standby also holds before a serve, so this wait is only meaningful once the flight has
    // begun.
    if (end == End::NONE) end = PlayOut(30, [] { return Players().GetBall()->IsServeStandby(); });
    HandsOff();
    return end;
}

Node Area4Test::Find(std::string_view name) {
    std::vector<Node> open{Stage().node};
    while (!open.empty()) {
        const Node at = open.back();
        open.pop_back();
        if (at.Name() == name) return at;
        for (const Node& child : at.Children()) open.push_back(child);
    }
    return {};
}

}  // namespace brisken
