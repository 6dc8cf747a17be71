/*
 * Builds the login bonus popup and two small templates that go with it, a point label and a stamp.
 * BuildLoginBonusDialog adds RoginBonus first and passes it on, so that AddCalendar and
 * AddPointDialog can fill its fields and bind their buttons to it. The popup consists of a wait
 * cover, a calendar and a points dialog, the last two with a backdrop of their own. They start
 * hidden and are shown through the stored nodes.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "engine/ui/TouchArea.h"
#include "frame/kit/Kit.h"
#include "menus/templates/MenuParts.h"
#include "menus/title/RoginBonus.h"

namespace brisken {
namespace {

using kit::Surface;
using kit::Tone;

// Draws the fixed day cards. FirstCell sits at the same offset the cards start from, so anything
// placed at FirstCell plus CellOffset(cell) lands on that day's card. Cells is left empty here.
void AddCells(Ref<RoginBonus> bonus, Node calendar) {
    constexpr Vec2 FIRST_CELL{-2 * RoginBonus::CELL_INTERVAL, 172};
    constexpr Color BIG_DAY = Color::Hex(0xFFEFA8);

    for (int cell = 0; cell < RoginBonus::CELL_MAX_NUM; ++cell) {
        const bool endsRow = (cell + 1) % RoginBonus::COLUMN_NUM == 0;
        const Node card = kit::Panel(calendar, {.at = FIRST_CELL + RoginBonus::CellOffset(cell),
                                                .size = {105, 105},
                                                .surface = Surface::Card,
                                                .color = endsRow ? BIG_DAY : kit::WHITE});
        AddText(card, std::to_string(cell + 1) + "日目", {0, 31}, kit::BodyStyle(20, 0, kit::INK.WithAlpha(0.7f)));
    }
    bonus->cellBaseAnchor = calendar.AddChild("FirstCell", FIRST_CELL);
    bonus->cellParentObj = calendar.AddChild("Cells");
}

void AddCalendar(Ref<RoginBonus> bonus, Node root) {
    bonus->dialogBack = kit::Backdrop(root, {.z = 10, .alpha = 0.6f})->node;
    const Node calendar = bonus->listDialog =
        kit::Panel(root, {.at = {0, 30}, .size = {640, 940}, .title = "ログインボーナス"});
    bonus->monthSprite = AddSprite(calendar, "", {.at = {0, 346}});
    AddText(calendar, "毎日あそんでポイントをもらおう！", {0, 254}, kit::BodyStyle(28));
    AddCells(bonus, calendar);

    constexpr Vec2 CLOSE_AT{0, -394};
    kit::Button(
        calendar,
        {.at = CLOSE_AT, .size = {320, 92}, .caption = "とじる", .onClick = {bonus, &RoginBonus::CloseListDialog}});
    // Covers the close button and takes its touches while shown. It spans 340 by 108 against the
    // button's 320 by 92 and sits 3 lower, which leaves a margin of 5 above and 11 below; z -1
    // puts it in front.
    bonus->lockCloseFade = kit::Panel(calendar, {.at = {CLOSE_AT.x, CLOSE_AT.y - 3, -1},
                                                 .size = {340, 108},
                                                 .surface = Surface::Plate,
                                                 .color = kit::PAPER.WithAlpha(0.65f),
                                                 .blocksTouches = true});

    // Has to be started by hand, as playOnEnable is false: showing the node alone sends out no
    // stars.
    bonus->checkEffect = AddParticles(root,
                                      {.picture = "particle_star",
                                       .playOnEnable = false,
                                       .burst = 18,
                                       .shape = ParticleSettings::Shape::Circle,
                                       .radius = 30,
                                       .lifetime = {0.45f, 0.7f},
                                       .speed = {260, 560},
                                       .size = {26, 48},
                                       .angle = {0, 360},
                                       .spin = {-300, 300},
                                       .drag = 4,
                                       .colors = {kit::YELLOW, kit::ORANGE_LIT, kit::RED},
                                       .sizeOverLife = {{0.6f, 1.f}, {1, 0.f}}},
                                      {0, 0, -5});
}

void AddPointDialog(Ref<RoginBonus> bonus, Node root) {
    constexpr Vec2 FRAME_SIZE{600, 660};

    // Depths -20 and -30 put this fade and its dialog in front of the calendar, whose own backdrop
    // is at 10.
    bonus->getPointFade = AddTapBackdrop(root, -20, 0.55f, {bonus, &RoginBonus::ClickCloseGetPointDialog});
    const Node dialog = bonus->getPointDialog = root.AddChild("GetPointDialog", {0, 0, -30});
    const Node frame = AddSprite(dialog, "kit_paper", {.size = FRAME_SIZE})->node;
    frame.SetName("Frame");
    frame.Add<TouchArea>(FRAME_SIZE);

    bonus->getPointText = AddText(dialog, "", {0, 220}, kit::CaptionStyle(76, 300, kit::YELLOW));
    // A mirrored pair: side -1 gives x -205 and angle 12, side 1 gives 205 and -12. As children of
    // the text node the coins follow it.
    for (const float side : {-1.f, 1.f})
        AddSprite(bonus->getPointText->node, "coin", {.at = {205 * side, 0}, .scale = 1.2f, .angle = -12 * side});
    bonus->getPointInfo = AddText(dialog, "ゲットしました！", {0, 148}, kit::ChalkStyle(36, 0, kit::INK))->node;

    // The offer hides this line until the video has been watched.
    AddText(dialog, "タップしてとじる", {0, -90}, kit::BodyStyle(26, 0, kit::ORANGE_SHADE));
    const Node offer = kit::Panel(dialog, {.at = {0, -30}, .size = {500, 264}, .surface = Surface::Inset});
    AddText(offer, "動画を見ると", {0, 88}, kit::BodyStyle(30));
    // This holds the whole offer panel, not just its text. The doubled-bonus line and the video
    // button lie over the panel but are children of the dialog, so hiding the panel leaves them;
    // the three have to be switched separately.
    bonus->videoAdInfoText = offer;
    bonus->videoAdInfoExText =
        AddText(dialog, "ボーナスが<color=#F0465A>2倍</color>に！", {0, 12}, kit::ChalkStyle(40, 0, kit::INK))->node;
    bonus->videoAdButton = kit::Button(dialog, {.at = {0, -88},
                                                .size = {390, 100},
                                                .icon = "icon_video",
                                                .caption = "動画を見る",
                                                .pulse = true,
                                                .onClick = {bonus, &RoginBonus::ClickVideoAdButton}})
                               ->node;
    bonus->getPointCloseBtn = kit::Button(dialog, {.at = {0, -234},
                                                   .size = {280, 88},
                                                   .tone = Tone::Blue,
                                                   .caption = "とじる",
                                                   .onClick = {bonus, &RoginBonus::ClickCloseGetPointDialog}})
                                  ->node;
}

void BuildLoginBonusDialog(Node root) {
    const auto bonus = root.Add<RoginBonus>();
    bonus->waitCover = kit::Backdrop(root, {.alpha = 0})->node;
    kit::Heading(bonus->waitCover, {.at = {0, -380}, .size = {340, 84}, .text = "通信中…"});
    AddCalendar(bonus, root);
    AddPointDialog(bonus, root);
    // Hides the five top-level parts but not the root, so RoginBonus itself stays active. Parts
    // nested in them, such as lockCloseFade, keep their own state and appear along with their
    // parent.
    for (const Node& part :
         {bonus->waitCover, bonus->dialogBack, bonus->listDialog, bonus->getPointFade, bonus->getPointDialog})
        part.SetActive(false);
}

// Width and character size are divided by the scale meant for the label, so they come out at 94
// and 1 once it is applied. A scale of 2 would give 47 and 0.5.
void BuildPointText(Node root) {
    constexpr float SCALE = RoginBonus::POINT_TEXT_SCALE;
    root.Add<Text>(
        "", TextStyle{.fontSize = 31, .weight = FontWeight::Black, .maxWidth = 94 / SCALE, .characterSize = 1 / SCALE});
}

}  // namespace

void RegisterLoginBonusTemplates() {
    Templates::Register(RoginBonus::DIALOG_TEMPLATE, BuildLoginBonusDialog);
    Templates::Register(RoginBonus::POINT_TEXT_TEMPLATE, BuildPointText);
    Templates::Register(RoginBonus::CHECK_MARK_TEMPLATE, [](Node root) { root.Add<Sprite>("login_stamp"); });
}

}  // namespace brisken
