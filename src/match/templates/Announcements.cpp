// The intros and the umpire's calls.
#include "engine/effects/Animator.h"
#include "engine/render/Screen.h"
#include "frame/kit/Style.h"
#include "match/EffectAreaNum.h"
#include "match/EffectBossWarning.h"
#include "match/EffectRuleText.h"
#include "match/templates/Builders.h"

namespace brisken::match_templates {
namespace {

constexpr float CENTER_Y = 90;
// Only width and height vanish; the depth stays 1, as in Flat.
constexpr Vec3 GONE{0, 0, 1};

constexpr Vec3 Flat(float scale) {
    return {scale, scale, 1};
}
constexpr Vec3 Turn(float angle) {
    return {0, 0, angle};
}

// The clip starts whenever the root is enabled, so activating the root is all it takes to show
// such an intro.
void PlayAtOnce(Node root, AnimationClip clip) {
    const auto animator = root.Add<Animator>();
    animator->clips = {std::move(clip)};
    animator->playOnEnable = true;
}

// A call is slapped on like a sticker. The rally waits half a second longer than this.
AnimationClip CallClip(Node call) {
    // The call starts at 2.2 times its size, tilted by -14, and is squashed to 0.86 at 0.13 s. It
    // swings over to 7, then settles at full size with a tilt of 3. It is opaque by 0.1 s, just
    // before it lands.
    return {
        .length = 0.6f,
        .tracks = {
            {.node = call,
             .euler = {{0, Turn(-14)}, {0.16f, Turn(7)}, {0.6f, Turn(3), Ease::easeOutElastic}},
             .scale = {{0, Flat(2.2f)}, {0.13f, Flat(0.86f), Ease::easeInQuad}, {0.6f, Flat(1), Ease::easeOutElastic}},
             .alpha = {{0, 0.f}, {0.1f, 1.f}}}}};
}

}  // namespace

// Title and number each get a node of their own under the band, so either can be moved alone while
// the band carries both. Unlike the other builders here, this one adds no clip.
void BuildAreaIntro(Node root) {
    const auto intro = root.Add<EffectAreaNum>();
    const Node band = root.AddChild("Band", {0, CENTER_Y});
    intro->background = AddSprite(band, "area_band")->node;
    intro->objRootAreaTitle = band.AddChild("Title");
    intro->objRootAreaNum = band.AddChild("Number");
    intro->textAreaTitle = AddText(intro->objRootAreaTitle, "エリア", {-92, -4}, kit::CaptionStyle(84));
    intro->textAreaNum = AddText(intro->objRootAreaNum, "", {135, 4}, kit::CaptionStyle(136, 190));
}

// One clip of 3.6 s drives every part, so the times below are all on the same clock: the band
// opens by 0.3 s, the title drops in next, the face pops up from 0.7 s, and the band folds from
// 3.3 s.
void BuildBossWarning(Node root) {
    constexpr float LENGTH = 3.6f, CLOSE_AT = 3.3f;
    constexpr float TAPE_Y = 170, TAPE_TRAVEL = 100;
    const auto warning = root.Add<EffectBossWarning>();

    const Node flash =
        AddSprite(root, pictures::WHITE, {.size = BACKGROUND_SIZE, .color = kit::RED.WithAlpha(0)})->node;
    const Node band = root.AddChild("Band", {0, CENTER_Y});
    // Matches the clip's first key, so the band is not seen open before the clip takes hold.
    band.SetLocalScale({1, 0, 1});
    // Twice TAPE_Y makes the band 340 high, which puts its edges at +170 and -170, along the
    // middle of the two tapes.
    AddSprite(band, "boss_band", {.size = Vec2(BACKGROUND_SIZE.x + 100, 2 * TAPE_Y)});
    const Node upperTape = AddSprite(band, "boss_tape")->node, lowerTape = AddSprite(band, "boss_tape")->node;
    const Node word = AddSprite(band, "boss_warning", {.at = {0, -98}})->node;
    const Node title = AddSprite(band, "boss_text", {.at = {0, 10}})->node;
    const Node face = AddSprite(band, "boss_face", {.at = {0, 190}})->node;

    // Three slow pulses: quick red flashes can make people ill.
    Curve glow, blink;
    // Seven keys 0.6 s apart, with the odd ones bright: the peaks fall at 0.6, 1.8 and 3 s. The
    // red begins and ends at 0 and never passes 0.3, while the word does not sink below 0.35.
    for (int step = 0; step <= 6; ++step) {
        glow.keys.push_back({LENGTH * step / 6, step % 2 ? 0.3f : 0.f, Ease::easeInOutSine});
        blink.keys.push_back({LENGTH * step / 6, step % 2 ? 1.f : 0.35f, Ease::easeInOutSine});
    }
    // The tapes drift 200 units in opposite directions. The face is level again at 3.3 s, when the
    // band starts to fold, and CallClose fires at the last instant, once the band has no height
    // left.
    PlayAtOnce(
        root,
        {.length = LENGTH,
         .tracks = {{.node = flash, .alpha = glow},
                    {.node = word, .alpha = blink},
                    {.node = band,
                     .scale = {{0, {1, 0, 1}},
                               {0.3f, Flat(1), Ease::easeOutBack},
                               {CLOSE_AT, Flat(1)},
                               {LENGTH, {1, 0, 1}, Ease::easeInBack}}},
                    {.node = upperTape,
                     .position = {{0, {TAPE_TRAVEL, TAPE_Y, 0}}, {LENGTH, {-TAPE_TRAVEL, TAPE_Y, 0}}}},
                    {.node = lowerTape,
                     .position = {{0, {-TAPE_TRAVEL, -TAPE_Y, 0}}, {LENGTH, {TAPE_TRAVEL, -TAPE_Y, 0}}}},
                    {.node = title,
                     .scale = {{0.3f, Flat(3)}, {0.8f, Flat(1), Ease::easeOutBounce}},
                     .alpha = {{0.3f, 0.f}, {0.42f, 1.f}}},
                    {.node = face,
                     .euler = {{1, Turn(0)}, {1.6f, Turn(9)}, {2.2f, Turn(-9)}, {2.8f, Turn(9)}, {CLOSE_AT, Turn(0)}},
                     .scale = {{0.7f, GONE}, {1.1f, Flat(1.25f), Ease::easeOutBack}}}},
         .events = {{LENGTH, {warning, &EffectBossWarning::CallClose}}}});
}

void BuildCallOuts(Node root) {
    // Indexed by EffectRuleText::Type, so the order must follow that enum; a picture out of place
    // would appear for the wrong call.
    constexpr const char* PICTURES[EffectRuleText::TYPE_NUM] = {"call_net",          "call_out",        "call_deuce",
                                                                "call_match_point",  "call_serve_miss", "call_fault",
                                                                "call_double_fault", "call_let"};

    const auto calls = root.Add<EffectRuleText>();
    for (int type = 0; type < EffectRuleText::TYPE_NUM; ++type) {
        const Node call = AddSprite(root, PICTURES[type], {.at = {0, CENTER_Y}})->node;
        calls->arrayObjSprite[type] = call;
        calls->arrayAnim[type] = call.Add<Animator>();
        // Each call needs its own clip, because the track is bound to the node it moves.
        calls->arrayAnim[type]->clips = {CallClip(call)};
        // All calls share one spot, so they stay hidden until one is wanted.
        call.SetActive(false);
    }
    // The text is a child of the "out" call, so it appears, tilts and scales with it.
    const Node out = calls->arrayObjSprite[static_cast<int>(EffectRuleText::Type::OUT)];
    calls->textOut = AddText(out, "", {0, -112}, kit::CaptionStyle(48));
}

void BuildStartProduction(Node root) {
    constexpr float CLASH_AT = 0.25f, CLOSE_AT = 1.05f, LENGTH = 1.25f;
    const Node stage = root.AddChild("Stage", {0, CENTER_Y - 40});
    AnimationClip clip{.length = LENGTH};
    // One set of numbers serves both rackets, mirrored by the sign. For -1 the racket flies from x
    // -640 to 34, just past the centre, while it turns from 60 to -46 and then eases back to -38.
    for (float side : {-1.f, 1.f}) {
        const Node racket =
            AddSprite(stage, side < 0 ? "banner_racket_near" : "banner_racket_far", {.scale = 1.5f})->node;
        clip.tracks.push_back(
            {.node = racket,
             .position = {{0, {side * 640, 60, 0}}, {CLASH_AT, {side * -34, 190, 0}, Ease::easeInQuad}},
             .euler = {
                 {0, Turn(side * -60)}, {CLASH_AT, Turn(side * 46)}, {0.8f, Turn(side * 38), Ease::easeOutElastic}}});
    }
    // Starts to grow at 0.2 s, a moment before the rackets meet.
    clip.tracks.push_back({.node = AddSprite(stage, "banner_battle")->node,
                           .scale = {{CLASH_AT - 0.05f, GONE}, {0.5f, Flat(1), Ease::easeOutBack}}});
    // Shrinking the stage takes the rackets and the word with it, so they need no closing keys of
    // their own.
    clip.tracks.push_back({.node = stage, .scale = {{CLOSE_AT, Flat(1)}, {LENGTH, GONE, Ease::easeInBack}}});
    PlayAtOnce(root, std::move(clip));
}

}  // namespace brisken::match_templates
