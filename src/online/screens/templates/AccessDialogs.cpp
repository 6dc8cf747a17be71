/*
 * Builds the dialogs that report on the connection: a busy dialog with a rally panel and a search
 * panel, a failure dialog, and a server dialog with three windows. Each builder adds a holder with
 * the dialog's component, fills in the nodes and texts that the component works on, ties the
 * buttons to its methods and leaves the visible parts inactive. The failure and server dialogs
 * register themselves with the scene, while the busy dialog is returned, so it can also be placed
 * under another parent at another depth.
 */
#include "engine/physics/RigidBody.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "online/screens/AccessAnimation.h"
#include "online/screens/OnlineAccessDialog.h"
#include "online/screens/OnlineAccessEraser.h"
#include "online/screens/OnlineAccessFailedDialog.h"
#include "online/screens/OnlineServerDialog.h"
#include "online/screens/Scene_Online.h"
#include "online/screens/templates/Builders.h"
#include "online/screens/templates/OnlineTemplates.h"

namespace brisken::online_templates {

namespace {

// The busy panel stands below the top native panel (slot 1), which covers the screen's top 250 units.
constexpr At BUSY_PANEL_AT{0, -40};
constexpr Vec2 BUSY_PANEL_SIZE{600, 560};
// Lies within the busy panel: centred at -50 it reaches from 130 down to -230, under the text at
// 180 and above the panel's lower edge at -280.
constexpr Vec2 RALLY_VIEW{540, 360};
constexpr At RALLY_AT{0, -50, -2};
// Launched from here at (-275, 1065) a second, the shuttle peaks half a second later 266 units up and is back at
// this height when it is struck back a second after the launch: the whole flight stays in the view.
constexpr At LAUNCH_AT{140, -130};
// Tied to the launch speed: 1065 / 2130 is the half second of the rise. In the whole second the
// shuttle goes from x 140 to -135, and its top at about y 136 stays under the view's edge at 180.
// Changing the gravity, the launch point or the view means working these out again.
constexpr Vec3 RALLY_GRAVITY{0, -2130, 0};
// At the launch the shuttle is four times this, near the eye; it flies off to this size and comes back at three.
constexpr Vec2 SHUTTLE_SIZE{24, 24};
// The two rackets stand on the gym's floor, whole within the view, on either side of the net.
constexpr float RACKET_X = LAUNCH_AT.x + 60, RACKET_Y = -112, RACKET_SCALE = 1.5f, RACKET_TILT = 20;

constexpr At FIND_PANEL_AT{0, -40};
constexpr Vec2 FIND_PANEL_SIZE{640, 560};
constexpr float FIGURE_SCALE = 0.55f;
constexpr float FIGURE_Y = -70;

// Fits a button 100 high at y -185: it ends at -235, and the window's edge is at -260. Windows
// with more in them pass their own size.
constexpr Vec2 WINDOW_SIZE{600, 520};

void AddBusyPanel(Node root, Ref<OnlineAccessDialog> busy) {
    busy->dialog = root.AddChild("Busy");
    kit::Backdrop(busy->dialog, {.z = 2, .alpha = 0.35f});
    const Node panel = kit::Panel(busy->dialog, {.at = BUSY_PANEL_AT, .size = BUSY_PANEL_SIZE, .title = "通信中"});
    busy->text = AddText(panel, "通信中", {0, 180, -1}, kit::BodyStyle(40));

    const Node rally = panel.AddChild("Rally", RALLY_AT);
    // Cuts off what leaves the picture, such as the shuttle near the eye, which is 96 units wide
    // at four times its size.
    rally.Add<Mask>()->size = RALLY_VIEW;
    AddSprite(rally, "busy_gym", {.at = {0, 0, 1}, .size = RALLY_VIEW});
    AddSprite(rally, "icon_racket", {.at = {RACKET_X, RACKET_Y, -1}, .scale = RACKET_SCALE, .angle = RACKET_TILT});
    // The mirror image of the first racket: both the position and the tilt change sign.
    AddSprite(rally, "icon_racket", {.at = {-RACKET_X, RACKET_Y, -1}, .scale = RACKET_SCALE, .angle = -RACKET_TILT});

    const auto animation = rally.Add<AccessAnimation>();
    animation->localGravity = RALLY_GRAVITY;
    animation->ballBese = rally.AddChild("LaunchPoint", LAUNCH_AT);
    // Starts at the launch point, at a depth in front of the rackets. Both nodes hang under the
    // rally, so their positions can be compared directly.
    const Node ball =
        AddSprite(rally, "icon_shuttle", {.at = {LAUNCH_AT.x, LAUNCH_AT.y, -2}, .size = SHUTTLE_SIZE})->node;
    const auto body = ball.Add<RigidBody>();
    body->useGravity = false;  // the world's gravity is the desk's; this one falls by its own
    animation->ball = body;
    busy->accessAnimation = animation;
    busy->dialog.SetActive(false);
}

// Number 0 starts in the middle of the view, any other 600 units to the right, well past the
// view's edge at 300. So one figure is on stage at the start and the other waits outside. The face
// is a sprite of its own, slightly in front of the body.
Ref<OnlineAccessEraser> AddFigure(Node parent, std::string_view who, std::string_view face, float num) {
    const Node figure = parent.AddChild(who, {num == 0 ? 0.f : 600.f, FIGURE_Y, -1});
    figure.SetLocalScale({FIGURE_SCALE, FIGURE_SCALE, 1});
    AddSprite(figure, who);
    AddSprite(figure, face, {.at = {0, 0, -0.1f}});
    const auto figureMove = figure.Add<OnlineAccessEraser>();
    figureMove->num = num;
    return figureMove;
}

void AddSearchPanel(Node root, Ref<OnlineAccessDialog> busy) {
    busy->findDialog = root.AddChild("Search");
    kit::Backdrop(busy->findDialog, {.z = 2, .alpha = 0.35f});
    const Node panel =
        kit::Panel(busy->findDialog, {.at = FIND_PANEL_AT, .size = FIND_PANEL_SIZE, .title = "対戦相手"});
    busy->text2 = AddText(panel, "対戦相手を探しています", {0, 170, -1}, kit::BodyStyle(36, 560));
    // The figures come in from beyond the panel's right edge and leave past its left: the view hides them there.
    const Node stage = panel.AddChild("Figures", {0, -40, -2});
    // 600 wide, 20 less than the panel on each side. With its centre at -40 it reaches up to 150,
    // below the line of text at 170.
    stage.Add<Mask>()->size = {FIND_PANEL_SIZE.x - 40, 380};
    const auto first = AddFigure(stage, "cady00_body", "cady00_face_00", 0);
    const auto second = AddFigure(stage, "cady01_body", "cady01_face_00", 1);
    // Each figure refers to the other, so the links can only be made once both exist.
    first->oppornent = second;
    second->oppornent = first;
    busy->findDialog.SetActive(false);
}

// The window is returned inactive, and the callers add its contents while it is hidden.
Node Window(Node parent, std::string_view name, std::string_view title, Vec2 size = WINDOW_SIZE) {
    const Node window = parent.AddChild(name, {0, 20, -5});
    kit::Panel(window, {.size = size, .title = title, .blocksTouches = true});
    window.SetActive(false);
    return window;
}

void AddFailedDialog(Node root, Ref<Scene_Online> scene) {
    const Node holder = root.AddChild("AccessFailedDialog", {0, 0, FAILURE_Z});
    const auto failed = holder.Add<OnlineAccessFailedDialog>();
    failed->sceneOnline = scene;
    // Only this child is switched off and on. The holder with the component stays active, and
    // LayerEnd reads this node's own active flag to learn whether the dialog is up.
    failed->dialog = holder.AddChild("Dialog");
    kit::Backdrop(failed->dialog);
    // Beside the backdrop and not above it in the tree, so moving or scaling the window leaves the
    // backdrop alone.
    failed->frame = failed->dialog.AddChild("Window", {0, 20, -5});
    kit::Panel(failed->frame, {.size = WINDOW_SIZE, .title = "通信エラー", .blocksTouches = true});
    AddSprite(failed->frame, "connection_lost", {.at = {0, 118, -1}});
    AddText(failed->frame, "サーバーに接続できませんでした。\nしばらくしてから\nもう一度お試しください。", {0, -40, -1},
            kit::BodyStyle(32, 520));
    kit::Button(failed->frame, {.at = {0, -185, -1},
                                .size = {300, 100},
                                .icon = "icon_check",
                                .caption = "OK",
                                .onClick = {failed, &OnlineAccessFailedDialog::ClickHide}});
    failed->dialog.SetActive(false);
    scene->accessFailedDialog = failed;
}

void AddServerDialog(Node root, Ref<Scene_Online> scene) {
    // Twenty units behind the failure dialog, which matches LayerEnd, where the failure dialog
    // takes the back key first.
    const Node holder = root.AddChild("ServerDialog", {0, 0, FAILURE_Z + 20});
    const auto server = holder.Add<OnlineServerDialog>();
    server->sceneOnline = scene;
    // The frame is the backdrop alone. The windows are its siblings, so a visible dialog needs
    // both the frame and one window active.
    server->Frame = kit::Backdrop(holder)->node;
    server->Frame.SetActive(false);

    const Node version = Window(holder, "Version", "アップデート", {620, 660});
    AddSprite(version, "icon_retry", {.at = {0, 175, -1}, .scale = 1.5f});
    AddText(version, "新しいバージョンが出ています。\nストアで最新版に\nアップデートしてください。", {0, 30, -1},
            kit::BodyStyle(32, 560));
    kit::Button(version, {.at = {0, -115, -1},
                          .size = {400, 100},
                          .tone = kit::Tone::Green,
                          .icon = "icon_right",
                          .caption = "ストアへ",
                          .pulse = true,
                          .onClick = {server, &OnlineServerDialog::ToMarket}});
    // The version window offers the store or the title and no button to go on. This one starts at
    // -178, 13 units under the button above.
    kit::Button(version, {.at = {0, -222, -1},
                          .size = {400, 88},
                          .tone = kit::Tone::Grey,
                          .icon = "icon_home",
                          .caption = "タイトルへ",
                          .onClick = {server, &OnlineServerDialog::ToTitle}});

    const Node notice = Window(holder, "Message", "お知らせ", {640, 640});
    kit::Panel(notice, {.at = {0, 40, -1}, .size = {560, 380}, .surface = kit::Surface::Inset});
    TextStyle words = kit::BodyStyle(30, 0);
    // Leaves 20 units on each side of the inset, which is 560 wide. The message comes from the
    // server and its length is not known here, so it has to wrap. The error window uses the same
    // style.
    words.wrapWidth = 520;
    server->message = AddText(notice, "", {0, 40, -2}, words);
    kit::Button(notice, {.at = {0, -230, -1},
                         .size = {400, 100},
                         .icon = "icon_play",
                         .caption = "つづける",
                         .pulse = true,
                         .onClick = {server, &OnlineServerDialog::ToStart}});

    const Node error = Window(holder, "Error", "エラー");
    server->error = AddText(error, "", {0, 30, -1}, words);
    kit::Button(error, {.at = {0, -185, -1},
                        .size = {300, 100},
                        .icon = "icon_close",
                        .caption = "とじる",
                        .onClick = {server, &OnlineServerDialog::ClickHide}});

    // Version is index 0, the message 1 and the error 2; a new window belongs at the position that
    // its type selects.
    server->dialog = {version, notice, error};
    scene->serverDialog = server;
}

}  // namespace

// Sets the three references that the scene uses without testing them, so it has to run before the
// scene starts.
void AddAccessDialogs(Node root, Ref<Scene_Online> scene) {
    scene->accessDialog = AddBusyDialog(root, BUSY_Z);

    AddFailedDialog(root, scene);
    AddServerDialog(root, scene);
}

}  // namespace brisken::online_templates

namespace brisken {

// Puts both panels under one component and ties it to no scene: the caller has to keep the
// returned reference, as AddAccessDialogs does.
Ref<OnlineAccessDialog> AddBusyDialog(Node parent, float z) {
    const Node holder = parent.AddChild("AccessDialog", {0, 0, z});
    const auto busy = holder.Add<OnlineAccessDialog>();
    online_templates::AddBusyPanel(holder, busy);
    online_templates::AddSearchPanel(holder, busy);
    return busy;
}

}  // namespace brisken
