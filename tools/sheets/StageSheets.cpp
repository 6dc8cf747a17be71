/*
 * Photographs the stages from several viewpoints into contact sheets, takes close-ups of the
 * desks, and writes a halved thumbnail for each stage. A StageStudio builds the desk, floor, court
 * lines, shuttle and camera once. Show then swaps in one stage with its decoration, net and
 * accessories, steps the engine and poses camera and shuttle, after which the caller takes the
 * shot. The screen's size is not Show's concern: a ContactSheet or a Resize sets it beforehand.
 */
#include <fmt/core.h>

#include "ContactSheet.h"
#include "Sheets.h"
#include "data/GameSaveData.h"
#include "data/ResourceName.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "rally/Geometry.h"
#include "rally/field/DeskScript.h"
#include "rally/field/StageScript.h"
#include "rally/scenery/TrainScript.h"
#include "rally/templates/DeskRig.h"
#include "rally/templates/stages/StageTemplates.h"

namespace brisken {
namespace {

using namespace geometry;

// Positions and turns are local to the nodes they are given to: rig and turn go to the camera's
// anchor, shuttle to the shuttle. The number of people is handed to GameSaveData before the stage
// is built.
struct Viewpoint {
    Vec3 rig, turn;
    Vec3 shuttle;
    float fieldOfView = CAMERA_FIELD_OF_VIEW;
    int people = 1;
};

constexpr Viewpoint AT_REST{CAMERA_RIG, {CAMERA_PITCH, 0, 0}, {0.2f, 9, 2.5f}};
constexpr Viewpoint HIGH_SHOT{CAMERA_RIG, {10, 0, 0}, {-0.3f, 11.5f, 1.5f}};
constexpr Viewpoint WIDEST{CAMERA_RIG + Vec3(0.96f, 0, -1), {10, 7, 0}, {0.5f, 10, 2}};
// Looks straight down, with two people. The usual field of view is spelled out only because the
// number of people comes after it.
constexpr Viewpoint FROM_ABOVE{{0, 14, 0}, {90, 0, 0}, {0.6f, 9, 1.5f}, CAMERA_FIELD_OF_VIEW, 2};
constexpr Viewpoint CLOSE_UP{{3.4f, 11.8f, -5.6f}, {40, -33, 0}, {0, 8.2f, -1}, 44};
constexpr Viewpoint THUMBNAIL{{0, 10.7f, -7.5f}, {12.2f, 0, 0}, {-0.7f, 8.75f, -0.5f}, 28};

// A field without a match on it.
class StageStudio {
public:
    StageStudio() {
        // Has to come before Show, which instantiates stages by name.
        RegisterStageTemplates();
        Instantiate([this](Node root) {
            rig = AddDeskRig(root);
            floor = AddFloor(rig.field);
            court = AddCourtLines(rig.field);
            shuttle = AddShuttle<Ball>(rig);
            AddDeskProps(rig.desk);
        });
    }

    // The variant chooses the decoration, the net and the accessories.
    void Show(int stageNo, int variant, const Viewpoint& view) {
        // The last stage is removed only now, so it stays in place for the shots taken after Show
        // returns.
        for (const Node& old : shown) old.Destroy();
        GameSaveData::SetPlayerNum(view.people);
        const auto stage = Instantiate("Stage/" + stages[stageNo].resName, rig.surface).Get<StageScript>();
        // The remainder keeps any variant from 0 up within the list: with two patterns, variant 2
        // uses the first again.
        Instantiate(stage->OBJECT_PATTERN_LIST[variant % stage->OBJECT_PATTERN_LIST.size()], stage->OBJECT_ANCHOR);
        if (stage->IS_NIGHT) stage->nightFade.SetParent(rig.camera->node, false);
        floor->material = stage->FloorMaterial();
        court->SetPicture(stage->CourtSprite());

        const int deskNo = static_cast<int>(stage->DeskType());
        rig.desk->CreateDesk(deskNo);
        // The desk is shared by all stages, so old graffiti must go even when the new stage has
        // none.
        rig.desk->DestroyGraffiti();
        if (stage->IsGraffiti()) rig.desk->CreateGraffiti(deskNo, rig.surface);
        shown = {stage->node, Instantiate(ResourceName::NET + std::to_string(variant % 2), rig.surface)};
        // A table-tennis table gets no accessories; other desks get one of five sets, so variant 5
        // would repeat set 0.
        if (stage->DeskType() != GameDataParams::DeskType::PINGPONG_TABLE)
            shown.push_back(
                Instantiate(ResourceName::DESK_SUBSET_NORMAL + std::to_string(variant % 5), rig.desk->node));
        // Long enough for fireworks to burst.
        for (int frame = 0; frame < 70; ++frame) Engine::Get().Step();

        if (const auto train = stage->node.GetInChildren<TrainScript>()) {
            // Done after the frames have run, as more steps could carry the train away from this
            // spot.
            train->node.SetLocalPosition({});
            for (const auto& part : train->trainMesh) part->material = train->trainMaterial[variant % 2];
        }
        rig.cameraAnchor.SetLocalPosition(view.rig);
        rig.cameraAnchor.SetLocalEuler(view.turn);
        rig.camera->fieldOfView = view.fieldOfView;
        shuttle->node.SetLocalPosition(view.shuttle);
        shuttle->node.SetLocalEuler({40, 60, 0});
        // The shadow is put under the shuttle by hand, since no frame runs between this pose and
        // the shot. It keeps the shuttle's x and z and lies just above the desk.
        shuttle->rendererShadow->node.SetLocalPosition({view.shuttle.x, SURFACE_HEIGHT + 0.015f, view.shuttle.z});
    }

    void WriteAllStages(const std::string& path, int variant, const Viewpoint& view, int cellWidth) {
        // Fits as many whole cells as 2000 pixels allow: 6 columns at a width of 330, and 4 at
        // 440.
        ContactSheet sheet(2000 / cellWidth, cellWidth, 586);
        for (int no = 0; no < std::ssize(stages); ++no) {
            Show(no, variant, view);
            sheet.Shoot(fmt::format("{} {}", no, stages[no].stageName));
        }
        sheet.Save(path);
    }

    const std::vector<StageListManager::StageData> stages = StageList();

private:
    DeskRig rig;
    Ref<MeshRenderer> floor;
    Ref<Sprite> court;
    Ref<Ball> shuttle;
    // What the next Show has to destroy: the stage, the net and, where there are any, the
    // accessories.
    std::vector<Node> shown;
};

}  // namespace

void WriteStageSheets(const std::string& folder) {
    // With the cells' height of 586, these widths give the proportions 9:16 and 3:4.
    constexpr int PHONE = 330, TABLET = 440;
    StageStudio studio;
    studio.WriteAllStages(folder + "/stages_at_rest.png", 0, AT_REST, PHONE);
    studio.WriteAllStages(folder + "/stages_high_shot.png", 1, HIGH_SHOT, PHONE);
    studio.WriteAllStages(folder + "/stages_widest.png", 2, WIDEST, TABLET);
    studio.WriteAllStages(folder + "/stages_from_above.png", 0, FROM_ABOVE, TABLET);

    // Between them, the first six stages show every desk, net and set of accessories.
    ContactSheet sheet(3, 660, 560);
    for (int no = 0; no < 6; ++no) {
        // The variants run 0, 1, 2, 2, 3, 4 and so reach both nets and all five sets of
        // accessories. A table-tennis table shows no set, so a new order of the stages can leave
        // one out.
        studio.Show(no, no < 3 ? no : no - 1, CLOSE_UP);
        sheet.Shoot(studio.stages[no].stageName);
    }
    sheet.Save(folder + "/desks.png");
}

void WriteStageThumbnails(const std::string& folder) {
    constexpr int WIDTH = 400, HEIGHT = 300;
    StageStudio studio;
    // No contact sheet sets the screen here. It is twice the thumbnail's size because
    // SaveHalvedShot halves it, giving 400 by 300.
    Engine::Get().Resize(2 * WIDTH, 2 * HEIGHT);
    for (int no = 0; no < std::ssize(studio.stages); ++no) {
        studio.Show(no, 0, THUMBNAIL);
        const std::string path = fmt::format("{}/{}.png", folder, studio.stages[no].thumbnail);
        SaveHalvedShot(path);
    }
}

}  // namespace brisken
