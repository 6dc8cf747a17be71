/*
 * Builds a bench on which parts of the gacha can be tried one by one: the desk with its racket,
 * the points menu, the prize dialog and the screenshot popup. A GachaBench on the root ties them
 * together by holding the racket object, the dialog and the screenshot, while the menu is only
 * handed to the button row. The builders run in a fixed order, because the buttons bind to objects
 * that must already stand in the bench's fields. Presses then go straight to those components,
 * with no Scene_Gacha in between.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"
#include "frame/kit/Kit.h"
#include "gacha/GachaBench.h"
#include "gacha/GachaDialog.h"
#include "gacha/GachaMenu.h"
#include "gacha/GachaRacketObj.h"
#include "gacha/GachaScreenShot.h"
#include "gacha/templates/Builders.h"
#include "menus/templates/MenuParts.h"
#include "practice/templates/Builders.h"

namespace brisken::gacha_templates {
namespace {

using kit::Tone;

constexpr float CAMERA_PITCH = 28.5f;  // the gacha's resting camera
constexpr Vec3 RACKET_ON_DESK{2.3f, 1.2f, -1};
// The two rows of the bench end level, 355 units from the middle: 240 + 230 / 2 for the wide
// buttons and 270 + 170 / 2 for the small ones.
constexpr Vec2 BENCH_BUTTON{230, 80}, SMALL_BENCH_BUTTON{170, 80};

// Only the rig is handed to the decorations, since the bench has no GachaManager. The camera's
// tilt goes on its anchor, and the racket hangs from the desk's surface node, so RACKET_ON_DESK is
// measured from there.
Ref<GachaRacketObj> AddDesk(Node root) {
    const DeskRig rig = AddDeskRig(root);
    practice_templates::AddClassroom(rig);
    rig.cameraAnchor.SetLocalEuler({CAMERA_PITCH, 0, 0});
    AddGachaDecorations({.rig = rig});

    const auto racket = rig.surface.AddChild("RacketObj", RACKET_ON_DESK).Add<GachaRacketObj>();
    racket->Init();
    return racket;
}

// The component sits on the outer node and all that shows hangs from active, so active can be
// switched off without stopping GachaMenu or cutting off the bench buttons bound to it.
Ref<GachaMenu> AddMenu(Node root) {
    const auto menu = root.AddChild("GachaMenu", {0, 420}).Add<GachaMenu>();
    menu->active = menu->node.AddChild("Active");
    menu->frame = kit::Panel(menu->active, {.size = {660, 250}, .title = "ポイント"});
    menu->pointObj = menu->frame.AddChild("PointPlate", {0, 24});
    const kit::Labelled counter = kit::Counter(menu->pointObj, {.at = {-120, 0}, .width = 340});
    menu->textHavePoint = counter.text;
    const auto getPoint =
        kit::PictureButton(menu->frame, {.at = {200, 24}, .onClick = {menu, &GachaMenu::ClickPoingGet}});
    // The call above names no picture, so the sprite is added here. The title and result panels
    // pass a picture instead and fetch the button's sprite with Get.
    menu->getPointBt = getPoint->node.Add<Sprite>("pointget_2");
    kit::Button(menu->frame, {.at = {-80, -70},
                              .size = {340, 80},
                              .tone = Tone::Yellow,
                              .icon = "icon_video",
                              .caption = "動画で100P",
                              .fontSize = 30,
                              .onClick = {menu, &GachaMenu::ClickPlayMove}});
    AddDebugButton(menu->frame, {200, -70}, "+500", {menu, &GachaMenu::ClickDebugPoint});
    return menu;
}

// Takes the bench because both buttons report to it and not to the dialog; the retry shares
// ClickNextPrize with the bench's own prize button.
Ref<GachaDialog> AddDialog(Node root, Ref<GachaBench> bench) {
    const auto dialog = root.AddChild("GachaDialog", {0, 0, kit::depth::SCREEN_POPUP}).Add<GachaDialog>();
    dialog->backFrame = kit::Panel(dialog->node, {.size = {620, 840}, .title = "ゲット！"});
    const Node frame = dialog->backFrame;
    dialog->PopEffect = AddSprite(frame, "prize_pop", {.at = {0, 160, -5}})->node;
    // Far enough forward that the turning prize never dips behind the frame.
    dialog->PenPos = frame.AddChild("PenPos", {0, 160, -300});
    // 540 by 420 around y 160 covers -50 to 370, so the touch area stays above the name at -110
    // and clear of the buttons at -350.
    dialog->hitCheck = frame.AddChild("HitCheck", {0, 160, -2});
    dialog->hitCheck.Add<TouchArea>(Vec2(540, 420));
    dialog->name = AddText(frame, "", {0, -110}, kit::BodyStyle(46, 540));
    dialog->comment = AddText(frame, "", {0, -220}, kit::BodyStyle(30, 540));
    dialog->colorMark =
        kit::Badge(frame, {.at = {220, 330}, .tone = Tone::Purple, .text = "カラー", .angle = -12}).node;
    // The pulse scales this holder, so that it does not fight the button's own press.
    dialog->retryButton = frame.AddChild("Retry", {-140, -350});
    kit::Button(dialog->retryButton,
                {.size = {250, 90}, .caption = "もう一度", .onClick = {bench, &GachaBench::ClickNextPrize}});
    kit::Button(frame, {.at = {140, -350},
                        .size = {250, 90},
                        .tone = Tone::Blue,
                        .caption = "とじる",
                        .onClick = {bench, &GachaBench::ClickCloseDialog}});
    return dialog;
}

// Smaller depths are nearer, so the 100 taken off SCREEN_POPUP puts this popup in front of the
// prize dialog.
Ref<GachaScreenShot> AddScreenShot(Node root) {
    // The popup is shown 175 units below its object, so the object stands that much above the middle.
    const auto saver =
        root.AddChild("GachaScreenShot", {0, 175, kit::depth::SCREEN_POPUP - 100}).Add<GachaScreenShot>();
    saver->backFade = saver->node.AddChild("BackFade");
    kit::Backdrop(saver->backFade, {.alpha = 0.6f});
    saver->backFrame = saver->backFade.AddChild("Frame", {0, 0, -2});
    kit::Panel(saver->backFrame, {.at = {0, 0}, .size = {440, 700}, .title = "撮影しました"});
    saver->screenShotSprite = AddSprite(saver->backFrame, "", {.at = {0, 20, -2}});
    kit::Button(saver->backFrame, {.at = {-100, -290},
                                   .size = {180, 80},
                                   .tone = Tone::Green,
                                   .caption = "シェア",
                                   .onClick = {saver, &GachaScreenShot::ClickSocial}});
    kit::Button(saver->backFrame, {.at = {100, -290},
                                   .size = {180, 80},
                                   .tone = Tone::Blue,
                                   .caption = "とじる",
                                   .onClick = {saver, &GachaScreenShot::Close}});
    return saver;
}

// Call this only after the bench's racketObj and screenShot are set: the actions take those
// references while the row is being built.
void AddBenchButtons(Node root, Ref<GachaBench> bench, Ref<GachaMenu> menu) {
    const Node buttons = root.AddChild("BenchButtons", {0, -390});
    const auto add = [&](At at, Vec2 size, Tone tone, std::string_view caption, Action onClick) {
        kit::Button(buttons,
                    {.at = at, .size = size, .tone = tone, .caption = caption, .fontSize = 28, .onClick = onClick});
    };
    add({-240, 0}, BENCH_BUTTON, Tone::Orange, "パネル表示", {menu, &GachaMenu::Show});
    add({0, 0}, BENCH_BUTTON, Tone::Orange, "パネル隠す", {menu, &GachaMenu::Hide});
    add({240, 0}, BENCH_BUTTON, Tone::Red, "ポイント不足", {menu, &GachaMenu::PlayPointNone});
    add({-270, -96}, SMALL_BENCH_BUTTON, Tone::Purple, "賞品", {bench, &GachaBench::ClickNextPrize});
    add({-90, -96}, SMALL_BENCH_BUTTON, Tone::Green, "撮影", {bench->screenShot, &GachaScreenShot::ClickShot});
    add({90, -96}, SMALL_BENCH_BUTTON, Tone::Blue, "ジャンプ", {bench->racketObj, &GachaRacketObj::Jump});
    add({270, -96}, SMALL_BENCH_BUTTON, Tone::Blue, "ラケット", {bench->racketObj, &GachaRacketObj::CreateRacket});
}

}  // namespace

void BuildGachaPieces(Node root) {
    const auto bench = root.Add<GachaBench>();
    bench->racketObj = AddDesk(root);
    const auto menu = AddMenu(root);
    bench->dialog = AddDialog(root, bench);
    bench->screenShot = AddScreenShot(root);
    AddBenchButtons(root, bench, menu);
}

}  // namespace brisken::gacha_templates
