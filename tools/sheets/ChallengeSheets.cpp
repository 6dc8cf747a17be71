#include <fmt/core.h>

#include "ContactSheet.h"
#include "Sheets.h"
#include "challenge/ChallengeData.h"
#include "challenge/ChallengeStageData.h"
#include "challenge/templates/ChallengeSelectTemplates.h"
#include "data/ResourceName.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "frame/LoadingManager.h"
#include "practice/templates/Builders.h"
#include "rally/Geometry.h"
#include "rally/field/StageListManager.h"
#include "rally/field/StageScript.h"
#include "rally/templates/DeskRig.h"
#include "rally/templates/stages/StageTemplates.h"

namespace brisken {
namespace {

using namespace geometry;

// As the selection's card shows it, drawn at twice the size and halved.
constexpr int WIDTH = 282, HEIGHT = 160;
// The challenge camera brought over the net and looking down on the far court, where the stages stand; narrowed
// until the court fills the photo, so that a list cell shows what the stage is made of.
constexpr Vec3 CAMERA_AT{0, 11.2f, -1.2f};
constexpr float CAMERA_TURN = 48;
constexpr float FIELD_OF_VIEW = 30;
constexpr int SETTLE_FRAMES = 40;  // for the stage's bodies to come to rest

}  // namespace

void WriteChallengeThumbnails(const std::string& folder) {
    RegisterStageTemplates();
    RegisterChallengeSelectTemplates();
    DeskRig rig;
    Instantiate(
        [](Node root) { root.AddChild("StageListManager").Add<StageListManager>()->stageDataList = StageList(); });
    Instantiate([&rig](Node root) {
        rig = AddDeskRig(root);
        practice_templates::AddClassroom(rig);
        AddCourtLines(rig.field)->SetPicture(rig.surface.GetInChildren<StageScript>(true)->CourtSprite());
        Instantiate(ResourceName::NET + std::string("0"), rig.surface);
    });
    Instantiate(LoadingManager::DATA_SCENE);
    const ChallengeStageData& catalogue = *ChallengeStageData::Instance();

    Engine::Get().Resize(2 * WIDTH, 2 * HEIGHT);
    rig.cameraAnchor.SetLocalPosition(CAMERA_AT);
    rig.cameraAnchor.SetLocalEuler({CAMERA_TURN, 0, 0});
    rig.camera->fieldOfView = FIELD_OF_VIEW;
    for (int area = 0; area < catalogue.GetAreaNum(); ++area) {
        for (int no = 0; no < catalogue.GetStageNum(area); ++no) {
            if (!catalogue.HasStageTemplate(area, no)) continue;
            const Node stage = Instantiate(catalogue.GetStageResourceName(area, no), rig.field);
            for (int frame = 0; frame < SETTLE_FRAMES; ++frame) Engine::Get().Step();
            const std::string path = fmt::format("{}/{}.png", folder, catalogue.GetThumbnailName(area, no));
            SaveHalvedShot(path);
            stage.Destroy();
            Engine::Get().Step();
        }
    }

    // Every stage at the thumbnails' full size, an area to a row, for looking over the catalogue at once.
    ContactSheet sheet(ChallengeData::STAGE_ONESET_NUM, 2 * WIDTH, 2 * HEIGHT);
    for (int area = 0; area < catalogue.GetAreaNum(); ++area) {
        for (int no = 0; no < catalogue.GetStageNum(area); ++no) {
            if (!catalogue.HasStageTemplate(area, no)) continue;
            const std::string name = catalogue.GetStageResourceName(area, no);
            const Node stage = Instantiate(name, rig.field);
            for (int frame = 0; frame < SETTLE_FRAMES; ++frame) Engine::Get().Step();
            sheet.Shoot(fmt::format("{}-{} {}", area + 1, no + 1, name.substr(name.rfind('/') + 1)));
            stage.Destroy();
            Engine::Get().Step();
        }
    }
    sheet.Save(folder + "/challenge_stages.png");
}

}  // namespace brisken
