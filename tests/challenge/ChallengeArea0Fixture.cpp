/*
 * Drives a challenge stage of area 0 from the selection to its result and reports how the attempt
 * went. Enter brings the game to the moment play starts; Play calls it, hands the controls to a
 * bot and steps frame by frame until a result shows or the time is up. Along the way it looks for
 * bodies that have sunk into the desk.
 */
#include "ChallengeArea0Test.h"

#include <fmt/core.h>
#include <fmt/format.h>
#include "challenge/ChallengeObj.h"
#include "challenge/templates/ChallengeTemplates.h"
#include "data/GameSaveData.h"
#include "driver/ScreenReader.h"
#include "engine/scene/Templates.h"
#include "rally/Geometry.h"

namespace brisken {
namespace {

using namespace geometry;

constexpr float DEPTH_MARGIN = 0.05f;  // a body resting on the top sinks into it a little

// A point of the field that lies inside the desk's outline and below its top.
bool IsInsideDesk(Vec3 world) {
    // Taken relative to FIELD_ORIGIN. The margin keeps out a body that rests on the top or grazes
    // an edge, and the last bound one that is already below the desk.
    const Vec3 local = world - FIELD_ORIGIN;
    return std::abs(local.x) < DESK_HALF_SIZE.x / 2 - DEPTH_MARGIN &&
           std::abs(local.z) < DESK_HALF_SIZE.z - DEPTH_MARGIN && local.y < SURFACE_HEIGHT - DEPTH_MARGIN &&
           local.y > SURFACE_HEIGHT - 2 * DESK_HALF_SIZE.y;
}

std::string Describe(Vec3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

}  // namespace

void ChallengeArea0Test::SetUp() {
    GameTest::SetUp();
    // Registers the scene's builder unless the name is already taken.
    if (!Templates::Find("Scene_Challenge")) Templates::Register("Scene_Challenge", BuildChallengeScene);
}

void ChallengeArea0Test::Enter(int stageNo) {
    GameSaveData::SetSelectChallengeAreaNo(0);
    GameSaveData::SetSelectChallengeStageNo(stageNo);
    // Each attempt starts afresh, as from the selection.
    if (SceneManager::Instance()->CheckNowScene(SceneType::CHALLENGE)) GoTo(SceneType::CHALLENGE_SELECT);
    GoTo(SceneType::CHALLENGE);
    // The steps below follow the screen's own order: the fade ends, the conditions appear, an
    // advert over them is closed, and then the tap can reach the dialog.
    driver->WaitUntil([] { return !SceneManager::Instance()->GetFadeFlg(); });
    driver->WaitUntil([] { return Scene().clearConditionsDialog.IsActiveSelf(); }, 3, "the conditions");
    StepSeconds(1);
    // Now and then an advert opens over the stage.
    if (screen_reader::ShowsText("むりょうであそぶ")) driver->TapCaption("とじる");
    driver->Tap("ClickClearConditionsDialog");
    driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 3, "play");
}

ChallengeArea0Test::Attempt ChallengeArea0Test::Play(int stageNo, const BotOptions& options, float seconds) {
    Enter(stageNo);
    // The callback shares ownership of the bot, which keeps it alive after this statement.
    driver->SetBot([bot = std::make_shared<Bot>(options)] { bot->Play(); });
    Attempt attempt;
    const auto isOver = [&attempt] {
        // Keeps the first frame on which something is inside the desk. Within that frame a later
        // body replaces an earlier one, and the shuttle replaces them all.
        if (attempt.passedThrough.empty()) {
            for (const Ref<ChallengeObj>& obj : Stage().objList) {
                if (obj && IsInsideDesk(obj->node.Position())) {
                    attempt.passedThrough =
                        fmt::format("{} at {}", obj->node.Name(), Describe(obj->node.Position() - FIELD_ORIGIN));
                }
            }
            const Ref<ChallengeBall> ball = ChallengePlayerManager::Instance()->GetBall();
            if (IsInsideDesk(ball->node.Position())) {
                attempt.passedThrough =
                    fmt::format("the shuttle at {}", Describe(ball->node.Position() - FIELD_ORIGIN));
            }
        }
        return static_cast<bool>(Scene().resultManager);
    };
    int frame = 0;
    // isOver runs before each step, so it also does the desk check. 200 seconds allow at most
    // 12000 steps.
    for (; frame < seconds * 60 && !isOver(); ++frame) Step();
    attempt.frames = frame;
    driver->SetBot({});
    // No result in time: `outcome` keeps its initial value, and the report tells where shuttle and
    // racket stood.
    if (!Scene().resultManager) {
        const Ref<ChallengeBall> ball = ChallengePlayerManager::Instance()->GetBall();
        attempt.hangReport =
            fmt::format("shuttle {} at {}, racket at {}, serving {}", static_cast<int>(ball->GetState()),
                        Describe(ball->node.Position() - FIELD_ORIGIN),
                        Describe(ChallengePlayerManager::Instance()->GetRacket(0)->node.LocalPosition()),
                        ChallengePlayerManager::Instance()->GetRacket(0)->IsServe());
    }
    if (Scene().resultManager) {
        attempt.isNg = Scene_Challenge::IsStageOnceFailed;
        // A clear that comes after a failure in the same attempt still counts as FAILED.
        attempt.outcome =
            Scene_Challenge::IsStageClear && !Scene_Challenge::IsStageOnceFailed ? Outcome::CLEAR : Outcome::FAILED;
    }
    return attempt;
}

}  // namespace brisken
