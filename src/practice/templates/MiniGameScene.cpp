/*
 * Builds the roulette's screen beneath one root node: the desk with the toy and its camera, the
 * start dialog with its cool-down panel, the result board with its effects, and the debug buttons.
 * The builders put the nodes that change during play into the fields of Scene_MiniGame,
 * MiniGameManager and MiniGameResult, and bind the buttons to methods of the scene and the result.
 * The scene component therefore comes first, and the other parts are handed a reference to it.
 */
#include "devtools/DebugObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "frame/kit/Kit.h"
#include "match/templates/Celebrations.h"
#include "practice/minigame/MiniGameManager.h"
#include "practice/minigame/MiniGameResult.h"
#include "practice/minigame/Scene_MiniGame.h"
#include "practice/templates/Builders.h"
#include "rally/Geometry.h"
#include "rally/templates/DeskRig.h"

namespace brisken::practice_templates {
namespace {

constexpr At BOY_AT{180, -322};
// Clear of the wheel, and as low as the banner lets his balloon go.
constexpr At RESULT_BOY_AT{178, -450};
// Shared by the start button, the cool-down panel that covers it and, for its x, the text above,
// so that they move as one.
constexpr At MAIN_BUTTON_AT{-150, -490};

// At rest the camera shows the toy above the start dialog. For the spin it rises, with the wheel in the screen's
// middle.
void PlaceCamera(Ref<MiniGameManager> game, const DeskRig& rig) {
    constexpr Vec3 REST{0, 11.7f, -5.3f};
    constexpr float REST_PITCH = 50;
    constexpr Vec3 WHEEL{0, geometry::SURFACE_HEIGHT + 0.4f, -0.35f};
    constexpr float PLAY_PITCH = 64, PLAY_DISTANCE = 7.1f;

    game->cameraAnchor = rig.cameraAnchor;
    game->camera = rig.camera;
    // The anchor holds the place and the camera beneath it holds the pitch. The camera's own
    // offset is cleared, so that moving the anchor moves the view by exactly as much.
    rig.cameraAnchor.SetLocalPosition(REST);
    rig.cameraAnchor.SetLocalEuler({});
    rig.camera->node.SetLocalPosition({});
    rig.camera->node.SetLocalEuler({REST_PITCH, 0, 0});

    // Steps back from the wheel along the line of sight. At a pitch of 64 degrees, 7.1 units of
    // distance become about 6.4 up and 3.1 toward negative z, which keeps the wheel on the
    // camera's axis. Change the pitch or the distance here and the place follows.
    const Node start =
        rig.field.AddChild("CameraStart", WHEEL - math::Euler(PLAY_PITCH, 0, 0) * Vec3(0, 0, PLAY_DISTANCE));
    start.SetLocalEuler({-PLAY_PITCH, 0, 0});
    game->cameraMoveAnchor = {start};
}

// The rig must stand before the rest, since the room, the toy and the camera are all placed by its
// nodes. No court lines or net are added, so the desk stays bare for the wheel.
Ref<MiniGameManager> AddGame(Node root) {
    const auto game = root.AddChild("Game").Add<MiniGameManager>();
    const DeskRig rig = AddDeskRig(root);
    AddClassroom(rig);
    AddRoulette(game, rig.surface);
    PlaceCamera(game, rig);

    const Node bannerAt = game->node.AddChild("Instruction", {0, 540});
    game->playText = kit::Panel(bannerAt, {.size = {690, 150}, .surface = kit::Surface::Chalkboard});
    AddText(game->playText, "画面をすばやくなぞって\n<color=#FFD22E>ルーレットを回そう！</color>", {},
            kit::ChalkStyle(40));
    // Built hidden, so that the instruction does not lie over the start dialog.
    game->playText.SetActive(false);
    game->operationArrow = AddUiSprite(game->node.AddChild("Hint", {-190, -380}), "stroke_hint");
    return game;
}

// Both buttons hang from the one node that carries DebugObject. They are 80 high and 96 apart,
// which leaves a gap of 16.
void AddDebugButtons(Node parent, Ref<Scene_MiniGame> scene) {
    const Node tools = parent.AddChild("Debug", {270, 470, -50});
    tools.Add<DebugObject>();
    const auto add = [tools](float y, std::string_view caption, Action onClick) {
        kit::Button(tools,
                    {.at = {0, y}, .size = {180, 80}, .tone = kit::Tone::Grey, .caption = caption, .onClick = onClick});
    };
    add(0, "START", {scene, &Scene_MiniGame::ClickDebugButton});
    add(-96, "RETRY", {scene, &Scene_MiniGame::ClickDebugRetryButton});
}

// Everything here is a child of the one dialog node, the cool-down panel included, so switching
// that node off takes the whole dialog away.
void AddStartDialog(Node root, Ref<Scene_MiniGame> scene) {
    const Node dialog = scene->startDialog = root.AddChild("StartDialog");
    kit::Heading(dialog, {.text = "ラケットルーレット"});
    kit::BackButton(dialog, {scene, &Scene_MiniGame::ClickReturnBtn});

    kit::Panel(dialog, {.at = {0, -372}, .size = {702, 390}});
    AddText(dialog, "ラケットが指したマスの\nポイントがもらえるぞ！", {MAIN_BUTTON_AT.x, -256}, kit::BodyStyle(31));
    AddText(dialog, "最高1000P！", {MAIN_BUTTON_AT.x, -336}, kit::CaptionStyle(46, 0, kit::YELLOW));
    AddText(dialog, "5時間に1回あそべるよ", {MAIN_BUTTON_AT.x, -394}, kit::BodyStyle(28, 390));
    kit::Button(dialog, {.at = MAIN_BUTTON_AT,
                         .size = {340, 96},
                         .icon = "icon_roulette",
                         .caption = "スタート",
                         .pulse = true,
                         .onClick = {scene, &Scene_MiniGame::ClickStartButton}});
    scene->startCharaAnchor = dialog.AddChild("NavigatorAnchor", BOY_AT);

    // At 380 by 124 over a button of 340 by 96, it overhangs by 20 at each side and by 14 above
    // and below. It stands 10 nearer to the viewer and blocks touches, so a press does not reach
    // the start button while the panel is shown.
    scene->timeCheckDialog = kit::Panel(dialog, {.at = MAIN_BUTTON_AT + Vec3(0, 0, -10),
                                                 .size = {380, 124},
                                                 .surface = kit::Surface::Chalkboard,
                                                 .blocksTouches = true});
    // Empty here; the time left is written while the scene runs.
    scene->timeText = AddText(scene->timeCheckDialog, "", {}, kit::ChalkStyle(30, 330));
}

// One shower of confetti, and a cracker from each side, the second with the second bang.
void AddWinEffects(Ref<MiniGameResult> result) {
    const std::vector<Color> party{kit::YELLOW, kit::BLUE, kit::RED, kit::GREEN, kit::ORANGE_LIT, kit::WHITE};
    const Node front = result->node.AddChild("Effects", {0, 0, kit::depth::SCREEN_FRONT});

    const Node shower = front.AddChild("Confetti");
    // The shower starts 20 units above the upper edge of the layout, so that the pieces fall into
    // view instead of appearing in it.
    match_templates::AddConfetti(shower, LAYOUT_SIZE.y / 2 + 20);
    result->confettiEffect = shower.GetInChildren<ParticleSystem>(true);
    // Like the crackers below, the shower must wait for a win and not go off as soon as its node
    // is enabled.
    result->confettiEffect->settings.playOnEnable = false;

    ParticleSettings cracker{.picture = "particle_confetti",
                             .playOnEnable = false,
                             .burst = 70,
                             .shape = ParticleSettings::Shape::Cone,
                             .coneAngle = 22,
                             .lifetime = {1.6f, 2.6f},
                             .speed = {900, 2600},
                             .size = {22, 38},
                             .angle = {0, 360},
                             .spin = {-400, 400},
                             .gravity = {0, -700, 0},
                             .drag = 2.2f,
                             .colors = party,
                             .sizeOverLife = {{0.8f, 1.f}, {1, 0.f}}};
    constexpr Vec3 LEFT{-380, -260, 0}, RIGHT{380, -260, 0};
    result->crackerEffect = AddParticles(front, cracker, LEFT);
    result->crackerEffect->node.SetLocalEuler({0, 0, -28});
    // Taken from MiniGameResult, so that the delay of the second cracker has a single source.
    cracker.delay = MiniGameResult::SECOND_CRACKER_DELAY;
    const Node second = AddParticles(front, cracker, RIGHT)->node;
    // The tilt mirrors that of the left cracker, and is set while this one still hangs under the
    // effects node, not under its tilted partner.
    second.SetLocalEuler({0, 0, 28});
    // The result keeps a reference to the left cracker alone. With the right one as its child,
    // that reference reaches both.
    second.SetParent(result->crackerEffect->node);
}

// It leaves the wheel in view.
Ref<MiniGameResult> AddResult(Node root, Ref<Scene_MiniGame> scene) {
    const auto result = root.AddChild("Result").Add<MiniGameResult>();
    result->scene_MiniGame = scene;
    // Only the board and the button hang from this panel. The navigator's anchor and the effects
    // are its siblings, so hiding the panel does not hide them.
    result->resultObj = result->node.AddChild("Panel");
    result->charaAnchor = result->node.AddChild("NavigatorAnchor", RESULT_BOY_AT);

    const Node board =
        kit::Panel(result->resultObj, {.at = {0, 505}, .size = {640, 270}, .surface = kit::Surface::Chalkboard});
    // A caption, inked like the other prizes, so that its yellow holds against the board and the confetti.
    TextStyle score = kit::CaptionStyle(1900, 560);
    score.characterSize = 0.06f;
    score.outline = 12;
    // The score and the points counter are kept by the result, which fills them in; the label
    // between them is fixed and needs no reference.
    result->scoreText = AddText(board, "", {0, 42}, score);
    AddText(board, "所持ポイント", {-160, -68}, kit::ChalkStyle(32));
    result->pointText = kit::Counter(board, {.at = {115, -68}, .width = 290}).text;

    kit::Button(result->resultObj, {.at = {-170, -384},
                                    .size = {330, 100},
                                    .icon = "icon_home",
                                    .caption = "タイトルへ",
                                    .pulse = true,
                                    .onClick = {result, &MiniGameResult::ClickTitleButton}});
    AddWinEffects(result);
    return result;
}

}  // namespace

// The order matters: the result and the dialog bind to the scene component, so it has to exist
// before them.
void BuildMiniGame(Node root) {
    const auto scene = root.Add<Scene_MiniGame>();
    scene->miniGameManager = AddGame(root);
    scene->miniGameResult = AddResult(root, scene);
    AddStartDialog(root, scene);
    AddDebugButtons(root, scene);
}

}  // namespace brisken::practice_templates
