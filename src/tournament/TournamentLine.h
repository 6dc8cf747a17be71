#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

class Text;
class UiSlicedController;

// One match of the bracket: its two scores and, once it is decided, the winner's path painted over the bracket
// lines, grown segment by segment from the entrant toward the next round. Green for the player, yellow otherwise.
class TournamentLine : public Component {
public:
    std::array<Ref<UiSlicedController>, 2> firstLine;      // by side; may be empty
    std::array<Ref<UiSlicedController>, 2> secondLine;     // by side, toward the junction; may be empty
    Ref<UiSlicedController> thirdLine;                     // from the junction on; may be absent
    std::array<Ref<UiSlicedController>, 3> animationLine;  // over the winner's first, second and third legs
    std::array<float, 3> animationLineLength{};            // each segment's full length while it grows
    std::array<Ref<Text>, 2> pointText;                    // by side
    static constexpr float ANIMATION_TIME = 1;             // seconds a segment grows
    float animationTime = 0;
    float animationDelayTime = 0;
    int winPlayer = 0;
    bool lineAnimation = false;  // a result waits to be animated
    int animationNo = 0;
    Color defColor = Color::Bytes(255, 234, 14, 255);
    Color ownColor = Color::Bytes(0, 238, 11, 255);
    Color colorTemp;

    // A negative score shows "-". A tie goes to side 1.
    void SetData(int firstPersonPoint, int secondPersonPoint, bool animation, bool playerWin, float delay);
    void Reset();
    void StartLineAnimation();
    void SetValue(float time);
    void CompAnimation();
};

}  // namespace brisken
