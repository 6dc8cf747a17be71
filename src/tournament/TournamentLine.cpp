/*
 * Shows one match's scores and paints the winner's path over the bracket, at once or as a growing
 * line. SetData lays the segments over the winner's legs and either shows them or folds them to
 * zero width, and StartLineAnimation then sets the first one growing. From there the tween drives
 * the rest: SetValue widens the current segment and CompAnimation moves on to the next. The
 * segments share animationNo and one tween on the component's node, so they grow one at a time,
 * and Reset stops them by that node.
 */
#include "tournament/TournamentLine.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/widgets/UiSlicedController.h"

namespace brisken {
namespace {

constexpr float SCORE_FADE_SHARE = 0.5f;  // of ANIMATION_TIME

std::string Score(int points) {
    return points < 0 ? "-" : std::to_string(points);
}

// Lays a highlight over a leg, twice as thick and reaching over the joint.
void LayOver(const Ref<UiSlicedController>& segment, const Ref<UiSlicedController>& leg) {
    const Vec3 at = leg->node.Position();
    segment->node.SetPosition({at.x, at.y, segment->node.Position().z});
    segment->node.SetRotation(leg->node.Rotation());
    segment->GetSprite()->pivot = leg->GetSprite()->pivot;
    const Vec2 size = leg->Dimensions();
    segment->SetDimensions({size.x + size.y * 0.5f, size.y * 2});
}

}  // namespace

void TournamentLine::SetData(int firstPersonPoint, int secondPersonPoint, bool animation, bool playerWin, float delay) {
    // A length left at 0 marks a segment without a leg, and CompAnimation ends the growth there.
    animationLineLength.fill(0);
    animationDelayTime = delay;
    const std::array points{firstPersonPoint, secondPersonPoint};
    for (int side = 0; side < 2; ++side) {
        if (!pointText[side]) continue;
        pointText[side]->SetText(Score(points[side]));
        // A fade that a reset stopped half way must not leave a result shown at once unreadable.
        pointText[side]->SetAlpha(animation ? 0.f : 1.f);
        pointText[side]->node.SetActive(true);
    }
    animationNo = 0;
    winPlayer = firstPersonPoint > secondPersonPoint ? 0 : 1;

    const std::array<Ref<UiSlicedController>, 3> legs{firstLine[winPlayer], secondLine[winPlayer], thirdLine};
    // Without a first leg the growth has to begin at the second segment.
    if (!legs[0]) animationNo = 1;
    for (int i = 0; i < std::ssize(animationLine); ++i) {
        const Ref<UiSlicedController>& segment = animationLine[i];
        if (!segment || !legs[i]) continue;
        LayOver(segment, legs[i]);
        if (animation) {
            segment->node.SetActive(false);
            // The full length has to be noted before the width is set to 0, as SetValue scales
            // from it.
            animationLineLength[i] = segment->DimensionsX();
            segment->SetDimensionsX(0);
        } else {
            segment->node.SetActive(true);
        }
        segment->SetColor(playerWin ? ownColor : defColor);
    }
    // Arms StartLineAnimation, which does nothing after a SetData without animation.
    lineAnimation = animation;
}

void TournamentLine::Reset() {
    // A growth left running from an earlier visit would show its segments again.
    Tween::Stop(node);
    for (const Ref<Text>& score : pointText) {
        if (!score) continue;
        Tween::Stop(score->node);
        score->node.SetActive(false);
    }
    for (const Ref<UiSlicedController>& segment : animationLine)
        if (segment) segment->node.SetActive(false);
    lineAnimation = false;
}

void TournamentLine::StartLineAnimation() {
    if (!lineAnimation) return;
    // Cleared first, so a second call cannot start the same growth again until SetData arms it.
    lineAnimation = false;
    if (animationNo < std::ssize(animationLine) && animationLine[animationNo]) {
        animationLine[animationNo]->node.SetActive(true);
        // Only this first segment waits for the delay; those started by CompAnimation follow on
        // directly.
        Tween::ValueTo<float>(node, {FROM = 0.f, TO = 1.f, TIME = ANIMATION_TIME, DELAY = animationDelayTime,
                                     CALL_UPDATE_METHOD = Delegate<void(float)>{this, &TournamentLine::SetValue},
                                     CALL_END_METHOD = Action{this, &TournamentLine::CompAnimation}});
    }
    // The scores wait for the same delay and are readable halfway through the first segment. They
    // fade in even where there is no segment to grow.
    for (const Ref<Text>& score : pointText) {
        if (!score) continue;
        Tween::ColorTo(score->node,
                       {ALPHA = 1.f, TIME = ANIMATION_TIME * SCORE_FADE_SHARE, DELAY = animationDelayTime});
    }
}

void TournamentLine::SetValue(float time) {
    if (animationNo >= std::ssize(animationLine) || !animationLine[animationNo]) return;
    // A length of 104 is 26 wide at time 0.25. The tween's end value of 1 equals ANIMATION_TIME,
    // so the quotient ends at 1 and the segment at full length; the two have to stay equal.
    animationLine[animationNo]->SetDimensionsX(time / ANIMATION_TIME * animationLineLength[animationNo]);
}

void TournamentLine::CompAnimation() {
    ++animationNo;
    // Past the last segment, or at one without a leg, the path is complete and no further tween
    // starts.
    if (animationNo >= std::ssize(animationLine) || !animationLine[animationNo] ||
        animationLineLength[animationNo] <= 0)
        return;
    animationLine[animationNo]->node.SetActive(true);
    Tween::ValueTo<float>(node, {FROM = 0.f, TO = 1.f, TIME = ANIMATION_TIME,
                                 CALL_UPDATE_METHOD = Delegate<void(float)>{this, &TournamentLine::SetValue},
                                 CALL_END_METHOD = Action{this, &TournamentLine::CompAnimation}});
}

}  // namespace brisken
