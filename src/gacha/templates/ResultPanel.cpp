/*
 * Builds the gacha's result panel: a turntable for a racket, a row of five slots with a detail
 * window, the plates and the buttons, over a backdrop that takes the touches. Each helper adds its
 * part under the same panel node and stores the references GachaResult needs to drive it. Parts
 * start hidden in different ways: inactive, set off to the side or scaled to nothing. The scene
 * reads the stored button nodes for its screenshot list, so this panel has to be built before that
 * list.
 */
#include <fmt/core.h>

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/TouchArea.h"
#include "frame/kit/Kit.h"
#include "gacha/GachaResult.h"
#include "gacha/Scene_Gacha.h"
#include "gacha/templates/Builders.h"
#include "menus/HavePointDisplay.h"

namespace brisken::gacha_templates {
namespace {

using kit::Tone;

// Depths within the panel; smaller is nearer.
constexpr float DIM_Z = 400, RAYS_Z = 300, PLATE_Z = -620, STAGE_Z = -250, SPARKLE_Z = -380, BUTTON_Z = -420;
// These depths add up, because the nodes are nested: the window lies at -480 - 10 = -490, the
// model at -790 and the close button at -890. The window is thus behind the title and the plates
// at -620, while the model and the close button come in front of them.
constexpr float DETAIL_Z = -480, DETAIL_MODEL_Z = -300, DETAIL_FRONT_Z = -400;

// The turntable turns a racket at 0.007 to the size of the racket selection's preview.
constexpr float PREVIEW_SCALE = 2.45f;
// With a unit of 0.007 the stage's scale is 350, which brings a racket of that scale to 2.45.
constexpr float TURNTABLE_SCALE = PREVIEW_SCALE / GachaResult::TURNTABLE_UNIT;
constexpr float STAGE_Y = 120;
// The capsule rises from below the panel to the turntable.
constexpr float CAPSULE_SCALE = 70;
// Makes up for the holder's scale: the child sits CAPSULE_HIGH_Y up in a holder scaled by 70, so
// the base plus 70 times that height gives STAGE_Y, 120, whatever the height is.
constexpr float CAPSULE_BASE_Y = STAGE_Y - GachaResult::CAPSULE_HIGH_Y * CAPSULE_SCALE;
// Three slots over two, filling the band between the title and the message. The widest racket of the row at 0.55
// just fits its slot.
constexpr float ROW_Y = 235, ROW_SCALE = 1.7f;
constexpr Vec2 SLOT_SIZE{184, 300};
// Measured from ROW_Y, so the top row reaches 235 + 155 + 150 = 540 and the lower one ends at -70,
// above the message at -142. Slots 200 apart and 184 wide leave gaps of 16, and the lower two are
// centred under the gaps of the upper three.
constexpr Vec2 SLOT_PLACES[GachaResult::FIVE] = {{-200, 155}, {0, 155}, {200, 155}, {-100, -155}, {100, -155}};
constexpr float PLATE_Y = 444, NAME_Y = 528;

// The detail's window reaches up under the title, which stands astride its top edge, and holds the name's and the
// rarity's plates; its foot stays clear of the message below it.
constexpr At DETAIL_AT{0, 245};
// Centred on y 245, the window spans -110 to 600, which takes in the plates at 444 and 528 and
// stops 32 units above the message's middle.
constexpr Vec2 DETAIL_WINDOW{702, 710};
constexpr float DETAIL_PIVOT_Y = -75, DETAIL_HINT_Y = -330;
constexpr At DETAIL_CLOSE_AT{292, 275};

// Where the reveal's plates rest while hidden; the reveal slides them in.
constexpr float HIDDEN_RIGHT_X = 800, HIDDEN_LEFT_X = -800;

void AddBackdrop(Ref<GachaResult> result, Node panel) {
    const Node dim = panel.AddChild("BackFade", {0, 0, DIM_Z});
    dim.Add<TouchArea>(Vec2(1100, 1900));  // the show's desk takes no touch while the result is up
    result->backFade = AddSprite(dim, "result_dim", {.size = Vec2(1100, 1900)});
}

// The rays at 300 lie behind the stage at -250 and the sparkles at -380 in front of it. A sparkle
// starts at a fifth of its size, is full after 30% of its life and shrinks to nothing, so one that
// lasts a second peaks at 0.3 seconds.
void AddEffects(Ref<GachaResult> result, Node panel) {
    result->effectBack = panel.AddChild("EffectBack", {0, STAGE_Y, RAYS_Z});
    AddSprite(result->effectBack, "result_rays", {.size = Vec2(720)});

    result->effect = panel.AddChild("Effect", {0, STAGE_Y, SPARKLE_Z});
    AddParticles(result->effect, {.picture = "particle_sparkle",
                                  .duration = 1,
                                  .loop = true,
                                  .rate = 14,
                                  .shape = ParticleSettings::Shape::Circle,
                                  .radius = 190,
                                  .lifetime = {0.6f, 1.1f},
                                  .speed = {10, 40},
                                  .size = {18, 36},
                                  .angle = {0, 360},
                                  .spin = {-90, 90},
                                  .colors = {kit::YELLOW, kit::WHITE, kit::ORANGE_LIT},
                                  .sizeOverLife = {{0, 0.2f}, {0.3f, 1.f}, {1, 0.f}}});
}

void AddStage(Ref<GachaResult> result, Node panel) {
    const Node stage = panel.AddChild("Stage", {0, STAGE_Y, STAGE_Z});
    stage.SetLocalScale(Vec3(TURNTABLE_SCALE));
    result->rootRacketOperation = stage.AddChild("Turntable");

    const Node holder = panel.AddChild("CapsuleHolder", {0, CAPSULE_BASE_Y, STAGE_Z});
    holder.SetLocalScale(Vec3(CAPSULE_SCALE));
    result->capsulePos = holder.AddChild("CapsulePos", {0, GachaResult::CAPSULE_HIGH_Y, 0});
}

void AddTitle(Ref<GachaResult> result, Node panel) {
    result->title = panel.AddChild("Title", {0, 612, PLATE_Z});
    AddSprite(result->title, "result_ribbon");
    AddText(result->title, "ラケットゲット！", {0, 4}, kit::CaptionStyle(50, 400, kit::YELLOW));
}

// The name and rarity plates wait at the left and the colour mark at the right, already at the
// heights NAME_Y and PLATE_Y, so that sliding them in is a change of x alone.
void AddPlates(Ref<GachaResult> result, Node panel) {
    result->racketName = panel.AddChild("RacketName", {HIDDEN_LEFT_X, NAME_Y, PLATE_Z});
    AddSprite(result->racketName, "result_name_plate");
    result->racketNameText = AddText(result->racketName, "", {18, 2}, kit::BodyStyle(34, 296));

    result->racketRare = panel.AddChild("RacketRare", {HIDDEN_LEFT_X, PLATE_Y, PLATE_Z});
    AddSprite(result->racketRare, "result_rare_plate");
    AddText(result->racketRare, "レア度", {-78, 0}, kit::ChalkStyle(26, 90));
    for (int i = 0; i < GachaResult::STAR_NUM; ++i) {
        result->rareStar[i] = AddSprite(result->racketRare, "rarity_star", {.at = {-8 + 54.f * i, 0, -1}})->node;
    }

    result->color = panel.AddChild("ColorMark", {HIDDEN_RIGHT_X, PLATE_Y, PLATE_Z});
    AddSprite(result->color, "result_color_mark");
    AddText(result->color, "カラー違い", {20, 0}, kit::CaptionStyle(30, 140));
}

// The slots' buttons stand in the panel's units; the racket models in the row's own, which the slots grow in.
void AddRow(Ref<GachaResult> result, Node panel) {
    result->fiveAnchor = panel.AddChild("Row", {0, ROW_Y, STAGE_Z});
    const Node models = result->fiveAnchor.AddChild("Models", {0, 0, -20});
    models.SetLocalScale(Vec3(ROW_SCALE));
    for (int i = 0; i < GachaResult::FIVE; ++i) {
        const Vec2 place = SLOT_PLACES[i];
        kit::PictureButton(result->fiveAnchor, {.at = {place.x, place.y, 40},
                                                .size = SLOT_SIZE,
                                                .picture = "result_slot",
                                                .pressScale = 1.05f,
                                                .onClick = {result, &GachaResult::ClickItem5Detail, i}});
        // Dividing by ROW_SCALE cancels the parent's scale: -200 / 1.7 is about -117.6, which the
        // scaled parent brings back to -200, right over the slot's button. The models at -20
        // against the buttons' 40 keep the rackets in front.
        result->fiveRacketParents[i] = models.AddChild(fmt::format("Slot{}", i), Vec3(place / ROW_SCALE, 0));
        result->fiveRacketParents[i].SetActive(false);
    }
    // The racket parents are inactive too, so switching on the row alone shows the slots without
    // rackets.
    result->fiveAnchor.SetActive(false);
}

void AddDetail(Ref<GachaResult> result, Node panel) {
    const Node detail = result->fiveDetailObj = panel.AddChild("Detail", {0, 0, DETAIL_Z});
    kit::Backdrop(detail, {.alpha = 0.35f});
    const Node window = kit::Panel(detail, {.at = DETAIL_AT + Vec3(0, 0, -10), .size = DETAIL_WINDOW});
    // This area covers the whole window and lies in front of the backdrop, so that a drag across
    // the racket starts on hitCheckArea.
    window.Add<TouchArea>(DETAIL_WINDOW);
    result->hitCheckArea = window;
    AddText(window, "ドラッグでまわせるよ", {0, DETAIL_HINT_Y, -5}, kit::BodyStyle(28));

    const Node pivot = window.AddChild("Pivot", {0, DETAIL_PIVOT_Y, DETAIL_MODEL_Z});
    result->detailCreateTrans = pivot;

    // In the top right corner, below the title's tail, above the colour's plate.
    result->detailCloseBt = kit::RoundButton(window, {.at = DETAIL_CLOSE_AT + Vec3(0, 0, DETAIL_FRONT_Z),
                                                      .tone = Tone::Red,
                                                      .icon = "icon_close",
                                                      .caption = "とじる",
                                                      .onClick = {result, &GachaResult::ClickItem5Detail, -1}})
                                ->node;
    // The button has a zero scale of its own, so opening the window does not bring it out; it has
    // to be scaled up as well. It shares the slots' handler, with -1 in place of an index from 0
    // to 4.
    result->detailCloseBt.SetLocalScale({0, 0, 1});
    // The overlay is flattened in y instead of being switched off, so it stays active and opens by
    // a change of scale.
    detail.SetLocalScale({1, 0, 1});  // closed
}

// Except for racketMessage, which stays in the picture, every node or component stored here is on
// the scene's list of things to hide from the screenshot. A new button needs an entry in that list
// as well, or it shows up in the picture.
void AddButtons(Ref<GachaResult> result, Node panel) {
    const Node buttons = panel.AddChild("Buttons", {0, 0, BUTTON_Z});

    result->racketMessage = AddText(buttons, "", {0, -142}, kit::CaptionStyle(40, 640));
    result->racketText = AddText(buttons, "もういちど まわす？", {0, -306}, kit::CaptionStyle(34, 600))->node;

    result->retryBt = kit::Button(buttons, {.at = {-170, -392},
                                            .size = {320, 104},
                                            .tone = Tone::Orange,
                                            .icon = "icon_capsule",
                                            .caption = fmt::format("1回 {}P", Scene_Gacha::PLAY_POINT),
                                            .onClick = {result, &GachaResult::ClickRetry}})
                          ->node;
    result->retry5Bt = kit::Button(buttons, {.at = {170, -392},
                                             .size = {320, 104},
                                             .tone = Tone::Purple,
                                             .icon = "icon_capsule",
                                             .caption = fmt::format("5回 {}P", Scene_Gacha::PLAY_POINT_FIVE),
                                             .onClick = {result, &GachaResult::ClickRetry5Gacha}})
                           ->node;
    result->titleBt = kit::Button(buttons, {.at = {-200, -502},
                                            .size = {300, 92},
                                            .tone = Tone::Blue,
                                            .icon = "icon_home",
                                            .caption = "タイトルへ",
                                            .onClick = {result, &GachaResult::ClickTitle}})
                          ->node;
    result->LineBt = kit::RoundButton(buttons, {.at = {60, -502},
                                                .size = 104,
                                                .tone = Tone::Green,
                                                .icon = "icon_chat",
                                                .caption = "LINE",
                                                .onClick = {result, &GachaResult::ClickLine}})
                         ->node;
    result->TwitterBt = kit::RoundButton(buttons, {.at = {175, -502},
                                                   .size = 104,
                                                   .tone = Tone::Blue,
                                                   .icon = "icon_share",
                                                   .caption = "Twitter",
                                                   .onClick = {result, &GachaResult::ClickTwitter}})
                            ->node;
    result->CameraBt = kit::RoundButton(buttons, {.at = {290, -502},
                                                  .size = 104,
                                                  .tone = Tone::Yellow,
                                                  .icon = "icon_camera",
                                                  .caption = "保存",
                                                  .onClick = {result, &GachaResult::ClickCamera}})
                           ->node;

    // The z of 10 puts this plate behind the counter and the points button. Its 560 units run from
    // -280 to 280 and hold the counter, -240 to 60, and the button, 105 to 255.
    result->pointBack = kit::Panel(
        buttons,
        {.at = {0, -228, 10}, .size = {560, 92}, .surface = kit::Surface::Plate, .color = Color::Hex(0x1E1008, 0.55f)});
    const kit::Labelled counter = kit::Counter(buttons, {.at = {-90, -228}, .width = 300});
    result->havePointDisPlay = counter.node.Add<HavePointDisplay>();
    result->havePointDisPlay->havePointText = counter.text;
    const auto pointGet = kit::PictureButton(buttons, {.at = {180, -228},
                                                       .size = {150, 112},
                                                       .picture = "pointget_2",
                                                       .onClick = {result, &GachaResult::ClickPointGet}});
    result->getPointBt = pointGet->node.Get<Sprite>();
}

}  // namespace

// GachaResult sits on the holder and only the panel below it is switched off, so the component
// stays active while nothing shows. The panel node is made first because the helpers hang their
// parts from it.
void AddGachaResultPanel(Node root, Ref<Scene_Gacha> scene) {
    const Node holder = root.AddChild("Result");
    const auto result = holder.Add<GachaResult>();
    result->sceneGacha = scene;
    scene->result = result;
    const Node panel = result->active = holder.AddChild("Panel");

    AddBackdrop(result, panel);
    AddEffects(result, panel);
    AddStage(result, panel);
    AddRow(result, panel);
    AddTitle(result, panel);
    AddPlates(result, panel);
    AddButtons(result, panel);
    AddDetail(result, panel);
    panel.SetActive(false);
}

}  // namespace brisken::gacha_templates
