/*
 * Builds the overlay that shows the score after a point: one large board for a solo run, and two
 * small ones for a match of two, the second turned to face the far player. The boards come from
 * ScoreParts, and their score sprites and texts are handed to the ScoreDisplay. One animation clip
 * is then made for each way to score; the clips move the boards and call back into the display on
 * the way.
 */
#include "engine/effects/Animator.h"
#include "frame/kit/Kit.h"
#include "match/ScoreDisplay.h"
#include "match/templates/Builders.h"
#include "match/templates/ScoreParts.h"

namespace brisken::match_templates {
namespace {

constexpr float FLIP_AT = 0.3f;
// Used both as the key where the card is folded flat and as the time of the sprite change. They
// must stay equal, or the number would be seen to switch.
constexpr float NEW_SCORE_AT = 0.45f;  // the card is edge-on
constexpr float CLOSE_AT = 1.62f;

// The boards pop up, the scorer's card turns over and swells by `swell`, and they shrink away.
AnimationClip PointClip(const char* name, Ref<ScoreDisplay> display, const std::vector<FlipBoard>& boards, int scorer,
                        float swell) {
    AnimationClip clip{.name = name, .length = ScoreDisplay::SHOW_TIME};
    const Vec3 gone{0, 0, 1};
    for (const FlipBoard& board : boards) {
        // The full size is keyed twice, at 0.25 and at CLOSE_AT, so that the board holds still
        // between them; with one key it would start to shrink straight after popping up.
        clip.tracks.push_back({.node = board.node,
                               .scale = {{0, gone},
                                         {0.25f, math::ONE, Ease::easeOutBack},
                                         {CLOSE_AT, math::ONE},
                                         {clip.length, gone, Ease::easeInBack}}});
        // Scaling y to 0 about the hinge folds the card up to its top edge at 0.45. It opens with
        // the new score, peaks at 0.6 and settles by 0.95.
        clip.tracks.push_back({.node = board.hinges[scorer],
                               .scale = {{FLIP_AT, math::ONE},
                                         {NEW_SCORE_AT, {1, 0, 1}, Ease::easeInQuad},
                                         {0.6f, {swell, swell, 1}, Ease::easeOutQuad},
                                         {0.95f, math::ONE, Ease::easeOutBounce}}});
        // Keeps the other card at full size, also when an earlier clip was cut off while that card
        // was folded.
        clip.tracks.push_back({.node = board.hinges[1 - scorer], .scale = {{0, math::ONE}}});
    }
    clip.events = {{NEW_SCORE_AT, {display, &ScoreDisplay::CallAnimUpdateSprite}},
                   {0.56f, {display, &ScoreDisplay::SetEffect}}};
    return clip;
}

// The texts enter arrayMatchText in the order of the calls: single board, near board, far board.
FlipBoard AddBoard(Ref<ScoreDisplay> display, Node root, At at, Digits digits, int reader) {
    const FlipBoard board = AddFlipBoard(root, at, digits, reader);
    display->arrayMatchText.push_back(AddText(board.node, "", board.footer, kit::ChalkStyle(30)));
    return board;
}

}  // namespace

Ref<ScoreDisplay> AddScoreDisplay(Node hud) {
    const auto display = hud.AddChild("ScoreDisplay", {0, 0, OVERLAY_Z}).Add<ScoreDisplay>();
    display->charAnchor = display->node.AddChild("Navigator", {150, -220});
    display->arrayRoot = {display->node.AddChild("OnePerson"), display->node.AddChild("TwoPeople")};
    for (Node root : display->arrayRoot) root.SetActive(false);

    const FlipBoard single = AddBoard(display, display->arrayRoot[0], {0, 20}, Digits::Large, 0);
    display->arraySinglePoint = single.points;
    display->areaNumAnchor =
        kit::Badge(single.node, {.at = {0, 192}, .size = {250, 68}, .tone = kit::Tone::Orange, .text = ""}).node;
    display->areaCaption = AddAreaCaption(display->areaNumAnchor);

    const FlipBoard front = AddBoard(display, display->arrayRoot[1], {0, -170}, Digits::Small, 0);
    // Reader 1 puts the far player's own card on the left, as seen after the half turn. The points
    // stay indexed by racket number on both boards, so one scorer index serves both.
    const FlipBoard back = AddBoard(display, display->arrayRoot[1], {0, 170}, Digits::Small, 1);
    TurnRound(back.node);
    display->arrayMultiFrontPoint = front.points;
    display->arrayMultiBackPoint = back.points;

    // On the display itself, because a clip starts a frame before its root is shown.
    display->animPoint = display->node.Add<Animator>();
    auto& clips = display->animPoint->clips;
    // Gives three clips per scorer, six in all. The match clip takes both boards, so they move
    // together and share one pair of events.
    for (int scorer = 0; scorer < 2; ++scorer) {
        clips.push_back(PointClip(ScoreDisplay::SINGLE_CLIPS[scorer][0], display, {single}, scorer, 1.2f));
        clips.push_back(PointClip(ScoreDisplay::SINGLE_CLIPS[scorer][1], display, {single}, scorer, 1.3f));
        clips.push_back(PointClip(ScoreDisplay::MULTI_CLIPS[scorer], display, {front, back}, scorer, 1.2f));
    }
    return display;
}

}  // namespace brisken::match_templates
