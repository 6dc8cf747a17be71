#pragma once

#include <string>
#include <string_view>

#include "challenge/ChallengeData.h"
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageData.h"
#include "challenge/ObjContactSound.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"
#include "rally/templates/stages/kit/Model.h"

// The first area's short recipes: its stages stand desk props on the far court, where a serve comes down.
namespace brisken::challenge_templates::area0 {

inline constexpr int AREA_NO = 0;
// A serve comes down about this deep in the far court, whatever the racket does, and slides a little on.
inline constexpr float SERVE_LANDING_Z = 2.45f;
// Where its descent meets the upper half of a prop that stands half a metre tall or more.
inline constexpr float SERVE_HIT_Z = 2;
inline constexpr float PROP_MASS = 0.25f;

struct Rules {
    ChallengeData::PlayType playType = ChallengeData::PlayType::STOCK;
    ChallengeData::ClearType clearType = ChallengeData::ClearType::TARGET_FALL;
    ChallengeData::ServeType serveType = ChallengeData::ServeType::MYSELF;
    int stockNum = 5;
    int limitTime = 0;
    int clearNeedNum = 1;
    int racketNo = 0, racketColor = 0;
    float stopTimeLimit = 1;
    std::string_view name;  // the catalogue's
    std::string_view conditions;
};

inline Ref<ChallengeStage> AddStage(Node root, const Rules& rules) {
    const auto stage = root.Add<ChallengeStage>();
    stage->playType = rules.playType;
    stage->clearType = rules.clearType;
    stage->serveType = rules.serveType;
    stage->stockNum = rules.stockNum;
    stage->limitTime = rules.limitTime;
    stage->clearNeedNum = rules.clearNeedNum;
    stage->racketNo = rules.racketNo;
    stage->racketColor = rules.racketColor;
    stage->stopTimeLimit = rules.stopTimeLimit;
    stage->clearConditions = std::string(rules.conditions);
    stage->thumbnail =
        std::string(ChallengeStageData::THUMBNAIL_PREFIX) + std::to_string(AREA_NO) + "_" + std::string(rules.name);
    return stage;
}

// A point on the desk top, `lift` above it.
constexpr Vec3 OnDesk(float x, float z, float lift = 0) {
    return {x, geometry::SURFACE_HEIGHT + lift, z};
}

struct PropSettings {
    const char* tag = GameDataParams::TAG_TARGET;
    float mass = PROP_MASS;
    float yaw = 0;
    ObjContactSound::ObjType sound = ObjContactSound::ObjType::ERASER;
    bool isRound = false;  // stands on a flat end and rolls on its side
};

// A watched prop standing on `foot`. Its origin is its middle, which it topples about.
inline Ref<ChallengeObj> AddProp(Ref<ChallengeStage> stage, std::string_view name, const stages::Model& model,
                                 Vec3 foot, const PropSettings& settings = {}) {
    const Bounds bounds = model.GetBounds();
    const Node prop = stage->node.AddChild(name, foot + Vec3(0, bounds.size.y / 2, 0));
    prop.SetLocalEuler({0, settings.yaw, 0});
    prop.SetTag(settings.tag);
    prop.SetLayer(GameDataParams::LAYER_OBJECT);
    prop.Add<RigidBody>()->mass = settings.mass;
    if (settings.isRound) {
        prop.Add<CylinderCollider>(bounds.size.x / 2, bounds.size.y);
    } else {
        prop.Add<BoxCollider>(bounds.size);
    }
    AddMesh(prop, Share(model), stages::StationeryMaterial(), {.at = -bounds.center});
    prop.Add<ObjContactSound>()->objType = settings.sound;
    const auto watched = prop.Add<ChallengeObj>();
    stage->objList.push_back(watched);
    return watched;
}

// A flat pad lying on the desk whose zone counts the shuttle's landings, turning `lit` with a note.
inline Ref<ChallengeHitCheck> AddPad(Ref<ChallengeStage> stage, std::string_view name, Vec3 foot, Vec2 size,
                                     uint32_t paint, uint32_t lit, Se note) {
    constexpr float THICKNESS = 0.03f, ZONE_HEIGHT = 0.3f;
    const Node pad = stage->node.AddChild(name, foot);
    pad.SetTag(GameDataParams::TAG_TARGET);
    const auto face = AddMesh(pad, Share(stages::Model().SoftBox({size.x, THICKNESS, size.y}, 0.02f, stages::WHITE)),
                              stages::StationeryMaterial());
    face->material.color = Color::Hex(paint);
    const auto zone = pad.Add<BoxCollider>(Vec3(size.x, ZONE_HEIGHT, size.y), Vec3(0, ZONE_HEIGHT / 2, 0));
    zone->isTrigger = true;
    const auto check = pad.Add<ChallengeHitCheck>();
    check->IS_MOMENT = check->IS_BALL_CHECK = true;
    check->IS_ONLY_ONCE_CHECK = true;
    check->IS_HIT_CHANGE_COLOR = true;
    check->CHANGE_COLOR = Color::Hex(lit);
    check->changeMatColorObj = face;
    check->isPlaySe = true;
    check->seIndex = note;
    stage->hitCheckList.push_back(check);
    return check;
}

// Upright erasers and pencils, for toppling.
inline stages::Model StandingEraser(Vec3 size, uint32_t sleeve) {
    return stages::Model()
        .SoftBox(size, 0.035f, stages::WHITE)
        .Box({size.x + 0.015f, 0.62f * size.y, size.z + 0.01f}, sleeve, {0, 0.3f * size.y, 0})
        .Patch({0.5f * size.x, 0.5f * size.z}, stages::PAPER, {0, size.y + 0.002f, 0});
}

// The stages, easiest first, each under "Stage/Area0/<name>".
void BuildKnockTheEraser(Node root);
void BuildTapTheCorners(Node root);
void BuildPencilPins(Node root);
void BuildFloatingCan(Node root);
void BuildSpinningRuler(Node root);
void BuildSwitchAndBell(Node root);

}  // namespace brisken::challenge_templates::area0
