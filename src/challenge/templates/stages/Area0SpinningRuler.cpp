#include "challenge/ObjRotate.h"
#include "challenge/ServeMachine.h"
#include "challenge/templates/stages/Area0Kit.h"

namespace brisken::challenge_templates::area0 {
namespace {

constexpr Vec2 PAD_SIZE{0.7f, 0.9f};
constexpr float PAD_X = 0.85f, PAD_Z = 2.7f;
constexpr Vec3 GATE_SIZE{0.8f, 0.7f, 0.04f};
constexpr float GATE_Z = PAD_Z - 0.95f;
constexpr int GATE_SPEED = 4;  // 120 degrees a second
// The machine stands behind the far court and drops its shots into the near court, for the player to return.
constexpr Vec3 MACHINE_AT = OnDesk(0, 3.6f, 0.2f);
constexpr Vec3 MACHINE_TARGETS[] = {OnDesk(-0.5f, -2.3f), OnDesk(0.5f, -2.3f), OnDesk(0, -2.7f)};

stages::Model Gate() {
    stages::Model ruler;
    ruler.Box(GATE_SIZE, stages::GLASS);
    for (float x = -0.35f; x < 0.36f; x += 0.1f)
        ruler.Box({0.012f, 0.12f, 0.045f}, stages::INK, {x, GATE_SIZE.y - 0.12f, 0});
    return ruler;
}

stages::Model Machine() {
    return stages::Model()
        .SoftBox({0.5f, 0.4f, 0.4f}, 0.06f, stages::GREEN)
        .Post(0.08f, 0.25f, stages::CHARCOAL, {0, 0.25f, -0.15f}, {-60, 0, 0});
}

void AddServeMachine(Ref<ChallengeStage> stage) {
    const Node node = stage->node.AddChild("ServeMachine", MACHINE_AT);
    AddMesh(node, Share(Machine()), stages::StationeryMaterial(), {.at = {0, -0.2f, 0}});
    const auto machine = node.Add<ServeMachine>();
    for (const Vec3& target : MACHINE_TARGETS) machine->servePos.push_back(target - MACHINE_AT);
    stage->serveMachineList.push_back(machine);
}

}  // namespace

// Two sticky notes for the returns to land on, a pencil between them that must stay standing, and before the right
// note a ruler that spins on its end like a revolving door. A machine serves, and the player's returns do the work.
void BuildSpinningRuler(Node root) {
    const auto stage = AddStage(
        root, {.clearType = ChallengeData::ClearType::CONTACT_CHECK,
               .serveType = ChallengeData::ServeType::MACHINE,
               .stockNum = 8,
               .clearNeedNum = 2,
               .racketNo = 4,
               .stopTimeLimit = 2,
               .name = "SpinningRuler",
               .conditions = "マシンの球を打ち返して\n2まいのふせんに落とそう！\nえんぴつをたおすと失敗\n8球まで"});
    AddPad(stage, "NoteLeft", OnDesk(-PAD_X, PAD_Z), PAD_SIZE, stages::PINK, stages::GREEN, Se::PANEL_HIT);
    AddPad(stage, "NoteRight", OnDesk(PAD_X, PAD_Z), PAD_SIZE, stages::BLUE, stages::GREEN, Se::FRAME_HIT);
    const auto pencil =
        AddProp(stage, "Pencil", stages::Pencil(0.9f, stages::YELLOW), OnDesk(0, PAD_Z),
                {.tag = GameDataParams::TAG_OBJECT, .mass = 0.1f, .sound = ObjContactSound::ObjType::PENCIL});
    pencil->IS_FALL_NG = true;

    // The ruler stands on its long edge and spins about its upright middle.
    const Node gate = stage->node.AddChild("SpinningRuler", OnDesk(PAD_X, GATE_Z, GATE_SIZE.y / 2));
    gate.SetLayer(GameDataParams::LAYER_OBJECT);
    const auto body = gate.Add<RigidBody>();
    body->isKinematic = true;
    body->useGravity = false;
    gate.Add<BoxCollider>(GATE_SIZE);
    AddMesh(gate, Share(Gate()), stages::StationeryMaterial(), {.at = {0, -GATE_SIZE.y / 2, 0}});
    gate.Add<ObjContactSound>()->objType = ObjContactSound::ObjType::PLASTIC;
    const auto spin = gate.Add<ObjRotate>();
    spin->FREEZE_ROT_IS_X = spin->FREEZE_ROT_IS_Z = true;
    spin->ROT_IS_SPEED = GATE_SPEED;
    AddServeMachine(stage);
}

}  // namespace brisken::challenge_templates::area0
