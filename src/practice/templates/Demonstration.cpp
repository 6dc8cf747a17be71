/*
 * Builds the tutorial's picture of a court, on which a hand shows how the racket is led, and hands
 * the tutorial an Animator with two looping clips. AddDemonstration makes the sprites first and
 * gathers their nodes in a Figure; TouchClip and SlideClip then only write keyframes against those
 * nodes. Both clips drive the same hand, racket and cursor, so each one also sets the arrow and
 * the captions that the other would leave in the wrong state.
 */
#include "engine/effects/Animator.h"
#include "frame/kit/Kit.h"
#include "practice/templates/Builders.h"
#include "practice/tutorial/TutorialManager.h"

namespace brisken::practice_templates {
namespace {

using Track = AnimationClip::Track;

// The fingertip's places, from the middle of the picture.
constexpr Vec3 LEFT{-150, -70, 0}, RIGHT{130, -70, 0};
constexpr Vec3 LIFT{26, -26, 0};       // of a hand that hovers
// With the finger at LEFT (-150, -70), the racket's middle stands at (-150, 8).
constexpr Vec3 RACKET_LEAD{0, 78, 0};  // the racket's middle, ahead of the finger on its grip
constexpr Vec3 HOVERING{1.2f, 1.2f, 1};

struct Figure {
    Node racket, cursor, hand, slideArrow, touchCaption, slideCaption;
};

// A single key at time 0 fixes the node's state for the whole clip. Both clips carry such a track
// for the arrow and for each caption, so that a change of clip needs no other clean-up.
Track Shown(Node node, bool isShown) {
    return {.node = node, .active = {{0, isShown ? 1.f : 0.f}}};
}

// The hand taps on one side and then on the other, and each time the racket jumps to it.
AnimationClip TouchClip(const Figure& figure) {
    constexpr float TAP_TIME = 1.5f;
    // Within one tap.
    constexpr float ARRIVE = 0.4f, PRESS = 0.6f, CAUGHT_UP = 0.8f, RELEASE = 1.25f;

    Track hand{.node = figure.hand}, racket{.node = figure.racket}, cursor{.node = figure.cursor};
    // The second tap is the first one mirrored. The hand ends tap 0 at RIGHT + LIFT and starts tap
    // 1 there, and it ends tap 1 at LEFT + LIFT, where the loop begins again, so neither seam
    // shows a jump.
    for (int tap : {0, 1}) {
        const float start = tap * TAP_TIME;
        const Vec3 from = tap == 0 ? LEFT : RIGHT, to = tap == 0 ? RIGHT : LEFT;
        // Shifts the keys of one tap to its place in the clip: PRESS, 0.6 within a tap, becomes
        // 2.1 for the second. The type_identity_t keeps T from being deduced from the braces, so
        // it comes from the channel alone.
        const auto add = [start]<class T>(Keyframes<T>& channel, std::type_identity_t<Keyframes<T>> keys) {
            for (const auto& key : keys.keys) channel.keys.push_back({start + key.time, key.value, key.ease});
        };
        add(hand.position, {{0, from + LIFT},
                            {ARRIVE, to + LIFT, Ease::easeInOutSine},
                            {PRESS, to, Ease::easeInQuad},
                            {RELEASE, to},
                            {TAP_TIME, to + LIFT}});
        add(hand.scale, {{ARRIVE, HOVERING}, {PRESS, math::ONE}, {RELEASE, math::ONE}, {TAP_TIME, HOVERING}});
        // The racket sets off only when the finger is down, and catches up 0.2 seconds later. From
        // 0.8 to 2.1 the neighbouring keys hold the same place, so it rests there between the
        // taps.
        add(racket.position, {{PRESS, from + RACKET_LEAD}, {CAUGHT_UP, to + RACKET_LEAD, Ease::easeOutCubic}});
        // The ring changes sides at the seam between the taps, while its alpha is 0, so the jump
        // is not seen.
        add(cursor.position, {{0, to}, {TAP_TIME, to}});
        add(cursor.scale, {{PRESS, Vec3(0.2f)}, {RELEASE, Vec3(1.2f), Ease::easeOutCubic}});
        // Two keys at PRESS make the ring appear at once instead of fading in from the key before.
        add(cursor.alpha, {{PRESS, 0.f}, {PRESS, 1.f}, {CAUGHT_UP, 1.f}, {RELEASE, 0.f}});
    }
    return {.name = TutorialManager::TOUCH_CLIP,
            .length = 2 * TAP_TIME,
            .loop = true,
            .tracks = {hand, racket, cursor, Shown(figure.slideArrow, false), Shown(figure.touchCaption, true),
                       Shown(figure.slideCaption, false)}};
}

// From side to side, which is the only movement that the first phase counts.
AnimationClip SlideClip(const Figure& figure) {
    constexpr float LENGTH = 2.2f;
    // Hand, racket and cursor share these times and easings and differ by a fixed lead alone, so
    // they stay together all the way. The last key equals the first, which closes the loop.
    const auto sway = [](Vec3 lead) {
        return Keyframes<Vec3>{{0, LEFT + lead},
                               {LENGTH / 2, RIGHT + lead, Ease::easeInOutSine},
                               {LENGTH, LEFT + lead, Ease::easeInOutSine}};
    };
    // The fixed scale and alpha undo what the touch clip may have left when it was cut short, such
    // as a hand scaled to 1.2 or a faded cursor.
    return {.name = TutorialManager::SLIDE_CLIP,
            .length = LENGTH,
            .loop = true,
            .tracks = {{.node = figure.hand, .position = sway({}), .scale = {{0, math::ONE}}},
                       {.node = figure.racket, .position = sway(RACKET_LEAD)},
                       {.node = figure.cursor, .position = sway({}), .scale = {{0, Vec3(0.6f)}}, .alpha = {{0, 1.f}}},
                       Shown(figure.slideArrow, true),
                       Shown(figure.touchCaption, false),
                       Shown(figure.slideCaption, true)}};
}

}  // namespace

void AddDemonstration(Ref<TutorialManager> tutorial, Node parent, At at) {
    const Node panel = kit::Panel(parent, {.at = at, .size = {612, 560}});
    const auto caption = [panel](std::string_view text) {
        return AddText(panel, text, {0, 230}, kit::CaptionStyle(46, 0, kit::YELLOW))->node;
    };
    const Node picture = AddSprite(panel, "demo_court", {.at = {0, -34}})->node;

    Figure figure;
    figure.touchCaption = caption("タッチ！");
    figure.slideCaption = caption("そのままスライド！");
    // Halfway between the two ends, at (-10, -70), so it follows if LEFT or RIGHT moves.
    figure.slideArrow = AddSprite(picture, "demo_slide", {.at = (LEFT + RIGHT) / 2.f})->node;
    figure.racket = AddSprite(picture, "demo_racket")->node;
    tutorial->spCursor = AddSprite(picture, "demo_cursor");
    figure.cursor = tutorial->spCursor->node;
    figure.hand = AddSprite(picture, "demo_hand")->node;

    // The clips point at nodes of the figure, so they can be made only after all the sprites above
    // exist.
    tutorial->animator = panel.Add<Animator>();
    tutorial->animator->clips = {TouchClip(figure), SlideClip(figure)};
}

}  // namespace brisken::practice_templates
