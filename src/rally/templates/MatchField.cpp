/*
 * Assembles the match on top of a desk rig. The rig's nodes are handed to the field manager, then
 * the racket manager receives the shuttle, two rackets and two gauges, and the game manager joins
 * them on the same field node. The rig itself is only a set of handles and is not kept.
 */
#include "rally/templates/MatchField.h"

#include "rally/Geometry.h"
#include "rally/MainGameManager.h"
#include "rally/MainRacketManager.h"
#include "rally/ball/MainBall.h"
#include "rally/cpu/CpuArtificialIntelligence.h"
#include "rally/field/DeskScript.h"
#include "rally/field/MainFieldManager.h"
#include "rally/racket/MainRacket.h"
#include "rally/racket/SuperGauge.h"
#include "rally/templates/DeskRig.h"
#include "rally/templates/effects/EffectTemplates.h"
#include "rally/templates/stages/StageTemplates.h"

namespace brisken {
namespace {

Ref<BoxCollider> AddDropArea(Node desk, Vec3 at, Vec3 size) {
    const auto area = desk.AddChild("DropArea", at).Add<BoxCollider>(size);
    // The area answers queries only, so the shuttle does not bounce off it.
    area->isQueryOnly = true;
    return area;
}

void AddFieldManager(const DeskRig& rig) {
    const auto field = rig.field.Add<MainFieldManager>();
    field->cameraAnchor = rig.cameraAnchor;
    field->stageCamera = rig.camera;
    field->deskSurfaceAnchor = rig.surface;
    field->smashHeightBorder = rig.smashBorder;
    field->deskScript = rig.desk;
    field->renderFloor = AddFloor(rig.field);
    field->courtSprite = AddCourtLines(rig.field);
    field->serveCourt = AddServeHighlights(rig.field);
    field->forecastDropPosMark = AddLandingMark(rig.field);
    // The order matters to whoever indexes the array: front is 0, back is 1.
    field->arrayBoxColAreaObj = {AddDropArea(rig.desk->node, geometry::DROP_AREA_FRONT, geometry::DROP_AREA_FRONT_SIZE),
                                 AddDropArea(rig.desk->node, geometry::DROP_AREA_BACK, geometry::DROP_AREA_BACK_SIZE)};
    AddDeskProps(rig.desk);
}

void AddRacketManager(const DeskRig& rig) {
    const auto rackets = rig.field.Add<MainRacketManager>();
    // The shuttle is made first because each racket is given it when built.
    rackets->ball = AddShuttle<MainBall>(rig);
    for (int side : {0, 1}) {
        rackets->arrayRacket[side] = AddRacket<MainRacket>(rig, side, rackets->ball);
        // Both gauges sit on the field node, so memberNo, not the node, tells whose gauge it is.
        rackets->superGauge.push_back(rig.field.Add<SuperGauge>());
        rackets->superGauge.back()->memberNo = side;
    }
    const auto opponent = rackets->arrayRacket[MainRacketManager::CPU_RACKET_NO];
    // The CPU racket gets its AI component here without regard to the number of players.
    opponent->cpuAi = opponent->node.Add<CpuArtificialIntelligence>();
}

}  // namespace

void BuildMatchField(Node slotRoot) {
    const DeskRig rig = AddDeskRig(slotRoot);
    AddFieldManager(rig);
    AddRacketManager(rig);
    rig.field.Add<MainGameManager>();
}

}  // namespace brisken
