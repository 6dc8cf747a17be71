/*
 * Builds the play scene as a tree of nodes: first the desk rig with its field and players, then
 * the scene component on the root, then the HUD, the conditions dialog and the anchor in front of
 * them. The helpers create nodes and store them in the component that drives them, so the wiring
 * between the parts is all done here. The HUD and the dialog bind their buttons to Scene_Challenge
 * and fill its fields, so that component has to exist before they are built.
 */
#include "challenge/ChallengeBall.h"
#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeRacket.h"
#include "challenge/ChallengeStageManager.h"
#include "challenge/DisplayStockNum.h"
#include "challenge/Scene_Challenge.h"
#include "challenge/StartProduction.h"
#include "challenge/templates/ChallengeTemplates.h"
#include "devtools/templates/DevtoolsTemplates.h"
#include "engine/render/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiSpriteController.h"
#include "menus/options/OptionButton.h"
#include "menus/templates/MenuParts.h"
#include "practice/templates/Builders.h"
#include "rally/Geometry.h"
#include "rally/field/LandingMark.h"
#include "rally/field/StageScript.h"
#include "rally/templates/DeskRig.h"
#include "rally/templates/effects/EffectTemplates.h"
#include "rally/templates/stages/StageTemplates.h"

namespace brisken {
namespace {

// Smaller z is nearer to the viewer, so the dialog covers the HUD, and whatever is put under
// UiAnchor covers both.
constexpr float HUD_Z = 0, DIALOG_Z = -100, PRODUCTION_Z = -200;
constexpr float TOP_ROW_Y = 590;
constexpr float STOCK_ROW_Y = 500;
constexpr float STOCK_FIRST_X = 203;  // the marks run leftward from here
constexpr float TEXT_LINE_Y = 428;
// On the conditions' board: four lines of 36 units stand between the flag's foot and the board's lower frame.
constexpr float FLAG_Y = 92, CONDITIONS_Y = -30;

Ref<ChallengeStageManager> AddField(const DeskRig& rig) {
    practice_templates::AddClassroom(rig);
    // A StageScript must already stand under the surface by now, because its court sprite is read
    // on the next line without a check.
    const auto stage = rig.surface.GetInChildren<StageScript>(true);
    AddCourtLines(rig.field)->SetPicture(stage->CourtSprite());

    const auto field = rig.field.Add<ChallengeStageManager>();
    field->stageCreateAnchor = rig.field.AddChild("StageAnchor");
    field->desk = rig.desk;
    field->smashHeightBorder = rig.smashBorder;
    field->deskSurfaceAnchor = rig.surface;
    field->cameraAnchor = rig.cameraAnchor;
    field->stageCamera = rig.camera;
    // Shown by the field itself, so the mark's own behaviour stays idle.
    const Ref<LandingMark> mark = AddLandingMark(rig.field);
    mark->SetEnabled(false);
    field->forecastDropPosMark = {mark->mark, mark->ring};
    return field;
}

Ref<ChallengePlayerManager> AddPlayers(const DeskRig& rig) {
    const auto players = rig.field.AddChild("Players").Add<ChallengePlayerManager>();
    players->rootEffect = rig.field.AddChild("Effects");
    // The shuttle comes before the rackets because both of them are built with a reference to it.
    players->ball = AddShuttle<ChallengeBall>(rig);
    for (int side : {0, 1}) players->arrayRacket[side] = AddRacket<ChallengeRacket>(rig, side, players->ball);
    // Nothing drives the far racket: it only stands where a stage shows it.
    players->arrayRacket[1]->SetPlayType(Racket::PlayType::Cpu);
    return players;
}

Node AddCornerButton(Node hud, At at, std::string_view icon, Action onClick) {
    return kit::RoundButton(hud, {.at = at, .size = 88, .icon = icon, .onClick = std::move(onClick)})->node;
}

void AddStockMarks(Ref<ChallengePlayerManager> players, Node hud) {
    const auto display = hud.AddChild("Stock", {STOCK_FIRST_X, STOCK_ROW_Y}).Add<DisplayStockNum>();
    display->stockMarkRoot = AddSprite(display->node, "stock_mark")->node;
    // A child of the HUD and not of the Stock node, so it stands centred at x = 0 while the marks
    // start at x = 203, and each can be shown or hidden without the other.
    display->endlessMark = AddSprite(hud, "stock_endless", {.at = {0, STOCK_ROW_Y}})->node;
    display->endlessMark.SetActive(false);
    players->displayStockNum = display;
}

void AddTextLine(Ref<ChallengePlayerManager> players, Node hud) {
    const Node back = kit::Panel(
        hud,
        {.at = {0, TEXT_LINE_Y}, .size = {300, 72}, .surface = kit::Surface::Plate, .color = kit::INK.WithAlpha(0.8f)});
    // The text is a child of this panel, so switching the panel alone shows or hides both.
    players->customTextBack = back;
    players->customText = AddText(back, "", {0, 2}, kit::CaptionStyle(40, 280));
    back.SetActive(false);
}

void AddConditionsDialog(Ref<Scene_Challenge> scene, Node root) {
    const Node dialog = root.AddChild("ClearConditions", {0, 0, DIALOG_Z});
    kit::Backdrop(dialog, {.alpha = 0.35f});
    // Covers the whole background size; a pressScale of 1 keeps the screen-wide touch area from
    // changing size under the finger.
    kit::PictureButton(
        dialog,
        {.size = BACKGROUND_SIZE, .pressScale = 1, .onClick = {scene, &Scene_Challenge::ClickClearConditionsDialog}});
    // The conditions on a chalkboard, as the pause shows them; the whole screen starts the stage, the button too.
    const Node panel = kit::Panel(dialog, {.at = {0, 40, -1}, .size = {640, 560}, .title = "クリア条件"});
    // Each layer sits one unit nearer than its parent: the panel at -1, the board at -2 and its
    // text at -3 from the dialog, all in front of the full-screen button.
    const Node board = kit::Panel(panel, {.at = {0, 64, -1}, .size = {576, 300}, .surface = kit::Surface::Chalkboard});
    AddSprite(board, "icon_flag", {.at = {0, FLAG_Y, -1}, .color = kit::YELLOW});
    scene->clearConditionsText = AddText(board, "", {0, CONDITIONS_Y, -1}, kit::ChalkStyle(36, 520));
    kit::Button(panel, {.at = {0, -178, -1},
                        .size = {400, 112},
                        .icon = "icon_play",
                        .caption = "タップでスタート",
                        .pulse = true,
                        .onClick = {scene, &Scene_Challenge::ClickClearConditionsDialog}});
    // Hidden only once everything beneath it is built. The text on the board is still empty and
    // has to be set through clearConditionsText.
    dialog.SetActive(false);
    scene->clearConditionsDialog = dialog;
}

Node AddHud(Ref<Scene_Challenge> scene, Ref<ChallengePlayerManager> players, Node root) {
    const Node hud = root.AddChild("Hud", {0, 0, HUD_Z});
    // The three buttons on the left stand 108 apart (-303, -195, -87), which leaves 20 units
    // between their widths of 88. The options button mirrors the first one at 303.
    const Node pause = AddCornerButton(hud, {-303, TOP_ROW_Y}, "icon_pause", {scene, &Scene_Challenge::ClickPauseBtn});
    const Node retry = AddCornerButton(hud, {-195, TOP_ROW_Y}, "icon_retry", {scene, &Scene_Challenge::ClickRetryBtn});
    const Node shot =
        AddCornerButton(hud, {-87, TOP_ROW_Y}, "icon_camera", {scene, &Scene_Challenge::ClickScreenShotBtn});
    const Node options = AddOptionButton(hud, {303, TOP_ROW_Y})->node;
    // Only the four buttons go into this list. The stock marks and the text line are not in it, so
    // code that walks the list leaves them alone.
    scene->invisibleScreenShotObj = {pause, retry, shot, options};
    AddStockMarks(players, hud);
    AddTextLine(players, hud);
    return hud;
}

}  // namespace

void BuildChallengeScene(Node root) {
    const DeskRig rig = AddDeskRig(root);
    AddField(rig);
    const auto players = AddPlayers(rig);

    // On the root, so that it is created after the managers that it sets up.
    const auto scene = root.Add<Scene_Challenge>();
    const Node hud = AddHud(scene, players, root);
    AddChallengeDebug(root, {hud});
    AddConditionsDialog(scene, root);
    scene->uiAnchor = root.AddChild("UiAnchor", {0, 0, PRODUCTION_Z});
    // Only the builder is stored. No call-out exists until something runs it on a node.
    scene->startProdutionPref = BuildChallengeStartProduction;
}

void BuildChallengeStartProduction(Node root) {
    const auto production = root.Add<StartProduction>();
    // The burst goes in first, so StartProduction pops it without delay and the characters follow
    // 0.05 s apart. Each character is a node of its own because the tween scales one node at a
    // time.
    production->text.push_back(AddSprite(root, "start_burst", {.at = {0, 120}})->node);
    constexpr const char* WORDS[] = {"ス", "タ", "ー", "ト", "！"};
    constexpr float STEP = 92;
    for (int i = 0; i < std::ssize(WORDS); ++i) {
        // Subtracting 2, the middle index of five, centres the row: x runs -184, -92, 0, 92, 184.
        // Another number of characters needs another middle.
        const float x = (static_cast<float>(i) - 2) * STEP;
        production->text.push_back(AddText(root, WORDS[i], {x, 124, -1}, kit::CaptionStyle(104))->node);
    }
}

}  // namespace brisken
