#include "challenge/ChallengeSwitch.h"
#include "challenge/CushionArea.h"
#include "challenge/templates/stages/Area0Kit.h"

namespace brisken::challenge_templates::area0 {
namespace {

constexpr float SWITCH_X = -1.15f, BELL_X = 1.15f;
constexpr Vec2 PAD_SIZE{0.6f, 0.8f};
constexpr Vec2 NG_SIZE{1.2f, 1.1f};
constexpr float ZONE_HEIGHT = 0.3f;

Node AddZoneBox(Node parent, Vec3 size, Vec3 center) {
    const auto zone = parent.Add<BoxCollider>(size, center);
    zone->isTrigger = true;
    return parent;
}

// A push button on the desk: its zone counts the shuttle's landing, which shows `shown`.
void AddSwitch(Ref<ChallengeStage> stage, Node shown) {
    const Node pad = stage->node.AddChild("Switch", OnDesk(SWITCH_X, SERVE_LANDING_Z));
    AddMesh(pad, Share(stages::Model().SoftBox({PAD_SIZE.x, 0.03f, PAD_SIZE.y}, 0.02f, stages::CHARCOAL)),
            stages::StationeryMaterial());
    AddZoneBox(pad, {PAD_SIZE.x, ZONE_HEIGHT, PAD_SIZE.y}, {0, ZONE_HEIGHT / 2, 0});
    const auto zone = pad.Add<ChallengeHitCheck>();
    zone->IS_MOMENT = zone->IS_BALL_CHECK = zone->IS_ONLY_ONCE_CHECK = true;
    const auto event = pad.Add<SwitchEvent>();
    event->onSwitchAppearanceFlag = true;
    event->onSwitchTargetAppearanceObjs = {shown};

    const Node button = pad.AddChild("Button", {0, ChallengeSwitch::PRESS_DEPTH + 0.03f, 0});
    AddMesh(button,
            Share(stages::Model{.sides = 16}
                      .Post(0.2f, ChallengeSwitch::PRESS_DEPTH, stages::STEEL, {0, -ChallengeSwitch::PRESS_DEPTH, 0})
                      .Post(0.16f, 0.06f, stages::RED)),
            stages::StationeryMaterial());
    const auto push = button.Add<ChallengeSwitch>();
    push->challengeHitCheck = zone;
}

// A sponge that catches the shuttle, with the bell's note on it: hidden until the switch is pressed.
Node AddBell(Ref<ChallengeStage> stage) {
    const auto bell = AddPad(stage, "Bell", OnDesk(BELL_X, SERVE_LANDING_Z), PAD_SIZE, stages::YELLOW, stages::GREEN,
                             Se::SE_PIANO_DO_UP);
    bell->IS_BALL_CONTACT_EFFECT = true;
    const Node sponge = bell->node.AddChild("Sponge");
    AddMesh(sponge, Share(stages::Model().SoftBox({PAD_SIZE.x, 0.12f, PAD_SIZE.y}, 0.05f, stages::LEAF)),
            stages::StationeryMaterial());
    AddZoneBox(sponge, {PAD_SIZE.x, 0.6f, PAD_SIZE.y}, {0, 0.3f, 0});
    const auto cushion = sponge.Add<CushionArea>();
    cushion->IS_BALL_CHECK = cushion->IS_HIT_EFFECT = true;
    cushion->REDUCE_SPEED_HIT = 3;
    bell->node.SetActive(false);
    return bell->node;
}

// A red note in the middle, where a straight serve lands: the shuttle must not touch it.
void AddNgNote(Ref<ChallengeStage> stage) {
    const Node note = stage->node.AddChild("NgNote", OnDesk(0, SERVE_LANDING_Z));
    AddMesh(note, Share(stages::Model().SoftBox({NG_SIZE.x, 0.03f, NG_SIZE.y}, 0.02f, stages::RED)),
            stages::StationeryMaterial());
    AddZoneBox(note, {NG_SIZE.x, ZONE_HEIGHT, NG_SIZE.y}, {0, ZONE_HEIGHT / 2, 0});
    const auto ng = note.Add<ChallengeCheckNg>();
    ng->IS_BALL_CHECK = ng->IS_CONTACT = true;
}

}  // namespace

// Press the switch on the left, and the bell appears on the right; the red note between them fails the stage.
void BuildSwitchAndBell(Node root) {
    const auto stage = AddStage(
        root, {.playType = ChallengeData::PlayType::LIMIT_TIME,
               .clearType = ChallengeData::ClearType::CONTACT_CHECK,
               .stockNum = ChallengeData::ENDLESS_STOCK_NUM,
               .limitTime = 30,
               .racketNo = 5,
               .name = "SwitchAndBell",
               .conditions =
                   "スイッチをおして出てくる\nベルにシャトルを落とそう！\n赤いふせんはさわると失敗\n制限時間は30秒"});
    AddSwitch(stage, AddBell(stage));
    AddNgNote(stage);
}

}  // namespace brisken::challenge_templates::area0
