#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <fmt/core.h>

#include "ChallengeArea3Test.h"
#include "challenge/ChallengeBall.h"
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStageData.h"
#include "challenge/PolygonCollider3d.h"
#include "challenge/Stage_DontHitWubbetAndDropGlueSticks.h"
#include "challenge/Stage_DropEmptyCans.h"
#include "challenge/Stage_DropSoccerBallOnTheTree.h"
#include "challenge/Stage_ReclectFallGlueStick.h"
#include "challenge/Stage_RollingPinponDrop.h"
#include "challenge/Stage_StruckOut.h"
#include "data/GameSaveData.h"
#include "driver/ScreenReader.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "rally/Geometry.h"
#include "support/TempFolder.h"

namespace brisken {
namespace {

using ChallengeData::ClearType;
using ChallengeData::PlayType;
using ChallengeData::ServeType;

constexpr Vec3 FIELD = geometry::FIELD_ORIGIN;

struct Aim {
    float x, drift;  // as `bot serve X DRIFT`
};

// What each stage is, the script that it carries, and serves that clear it from a fresh game, aimed one after
// another (those after the clear go unused).
struct StageCase {
    const char* name;
    PlayType play;
    ClearType clear;
    bool (*holdsScript)(Node root);
    std::vector<Aim> aims;
};

template <class T>
bool Holds(Node root) {
    return !root.GetAllInChildren<T>(true).empty();
}

const std::vector<StageCase> STAGES{
    {"SoccerBallTree", PlayType::STOCK, ClearType::TARGET_DROP, Holds<Stage_DropSoccerBallOnTheTree>, {{1.5f, 0}}},
    {"EmptyCans", PlayType::STOCK, ClearType::TARGET_FALL, Holds<Stage_DropEmptyCans>, {{-1.3f, 0}, {0, 0}, {1.3f, 0}}},
    {"NumberPanels",
     PlayType::STOCK,
     ClearType::TARGET_FALL,
     Holds<Stage_StruckOut>,
     {{0.5f, 0}, {0.5f, 0}, {0, 0}, {1, 0}, {-0.5f, 0}, {-1, 0}, {1.5f, 0}}},
    {"GuardedGlueSticks",
     PlayType::STOCK,
     ClearType::TARGET_FALL,
     Holds<Stage_DontHitWubbetAndDropGlueSticks>,
     {{-1.3f, 0}, {-0.75f, 0}, {0.7f, 0}, {1.3f, 0}}},
    {"TurningTable",
     PlayType::STOCK,
     ClearType::TARGET_FALL,
     Holds<Stage_RollingPinponDrop>,
     {{-0.4f, 0}, {0.4f, 0}, {0, 0}, {-0.4f, 0}, {0.4f, 0}, {0, 0}}},
    {"WallBounce",
     PlayType::STOCK,
     ClearType::TARGET_FALL,
     Holds<Stage_ReclectFallGlueStick>,
     {{-0.75f, 0}, {0.6f, 0}}},
};

uint64_t AttemptSeed(int stage, int attempt) {
    return 3000 * (stage + 1) + attempt;
}

TEST_F(Area3Test, TheCatalogueListsSixStagesEachWithItsScriptAndRulesThatCanBeMet) {
    StartStage(0);
    const ChallengeStageData& catalogue = *ChallengeStageData::Instance();
    ASSERT_EQ(catalogue.GetStageNum(AREA), static_cast<int>(STAGES.size()));
    for (int no = 0; no < catalogue.GetStageNum(AREA); ++no) {
        const StageCase& row = STAGES[no];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(catalogue.GetStageResourceName(AREA, no), std::string("Stage/Area2/") + row.name);
        ASSERT_TRUE(catalogue.HasStageTemplate(AREA, no));
        const Node root = Instantiate(Templates::Find(catalogue.GetStageResourceName(AREA, no)), {});
        const auto stage = root.Get<ChallengeStage>();
        ASSERT_TRUE(stage);
        EXPECT_EQ(stage->playType, row.play);
        EXPECT_EQ(stage->clearType, row.clear);
        EXPECT_EQ(stage->serveType, ServeType::MYSELF);
        EXPECT_TRUE(row.holdsScript(root));
        EXPECT_FALSE(stage->clearConditions.empty());
        EXPECT_EQ(stage->GetThumbnail(), catalogue.GetThumbnailName(AREA, no));
        EXPECT_FALSE(catalogue.GetThumbnail(AREA, no).empty()) << "no picture for the selection";
        EXPECT_GT(stage->stockNum, 0);
        // Enough targets to reach the count, and no more serves than the count asks to spare.
        int targets = 0;
        for (const auto& obj : stage->objList) targets += obj->node.Tag() == GameDataParams::TAG_TARGET ? 1 : 0;
        EXPECT_GE(targets, stage->clearNeedNum);
        EXPECT_GT(stage->clearNeedNum, 0) << "0 would clear at once";
        EXPECT_GE(stage->stockNum, stage->clearNeedNum == 1 ? 1 : 2);
        root.Destroy();
        Step();
    }
}

class Area3ClearTest : public Area3Test {
protected:
    // In a fresh game, into the stage and on to its end with the row's serves.
    End PlayToClear(int no) { return PlayAttempt(no, STAGES[no].aims); }

    End PlayAttempt(int no, const std::vector<Aim>& aims) {
        // Nothing cleared before, so that the same serves meet the same game.
        attemptFolder.emplace();
        options.dataFolder = attemptFolder->Path();
        Restart();
        StartStage(no);
        Random::Restart(AttemptSeed(no, 0));
        End end = End::NONE;
        for (const Aim& aim : aims) {
            ServeAt(aim.x, aim.drift);
            if ((end = PlayOut(5, [] { return Players().GetBall()->IsStopCheck(); })) != End::NONE) break;
            if ((end = PlayOut(20, [] { return Players().GetBall()->IsServeStandby(); })) != End::NONE) break;
        }
        HandsOff();
        return end == End::NONE ? PlayOut(10) : end;
    }

    std::optional<TempFolder> attemptFolder;
};

TEST_F(Area3ClearTest, EveryStageCanBeClearedByTouch) {
    for (int no = 0; no < static_cast<int>(STAGES.size()); ++no) {
        SCOPED_TRACE(STAGES[no].name);
        EXPECT_EQ(PlayToClear(no), End::CLEAR) << Stage().GetNowClearNum() << " of " << Stage().clearNeedNum;
    }
}

// The rules that the scripts add, met by touch: a serve into the figure fails, and so does a stick toppled by a
// shuttle that has not come off a book, also after an earlier shuttle did.
TEST_F(Area3ClearTest, TheFigureAndASticksFallBeforeTheBookIsHitFailTheStage) {
    struct Case {
        int stage;
        std::vector<Aim> aims;
        int counted;  // before the end
    };
    const Case cases[] = {
        {3, {{-1.25f, 0}, {0, 0}}, 1},
        {5, {{-0.4f, 0}}, 1},
        {5, {{-0.65f, 0}, {0.45f, 0}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << STAGES[c.stage].name << " with " << c.aims.size() << " serves");
        EXPECT_EQ(PlayAttempt(c.stage, c.aims), End::NG);
        EXPECT_EQ(Stage().GetNowClearNum(), c.counted);
    }
}

struct ScreenSize {
    int width, height;
};

// On every shape of screen the conditions can be read and every watched thing is in view when play starts. With
// BRISKEN_SHOT_DIR set it also leaves pictures of each stage's start and end there, to be looked at.
class Area3ScreensTest : public Area3ClearTest, public testing::WithParamInterface<ScreenSize> {
protected:
    Area3ScreensTest() {
        options.screenWidth = GetParam().width;
        options.screenHeight = GetParam().height;
    }

    void Shoot(int no, const char* moment) {
        const char* folder = std::getenv("BRISKEN_SHOT_DIR");
        if (!folder) return;
        driver->Shot(fmt::format("{}/area3_{}_{}_{}x{}.png", folder, no, moment, GetParam().width, GetParam().height));
    }
};

TEST_P(Area3ScreensTest, TheConditionsShowAndEveryThingIsInView) {
    for (int no = 0; no < static_cast<int>(STAGES.size()); ++no) {
        SCOPED_TRACE(STAGES[no].name);
        GameSaveData::SetSelectChallengeAreaNo(AREA);
        GameSaveData::SetSelectChallengeStageNo(no);
        GoTo(SceneType::CHALLENGE);
        driver->WaitUntil([] { return FindByType<Scene_Challenge>()->clearConditionsDialog.IsActiveSelf(); }, 3,
                          "the conditions");
        StepSeconds(1.2f);
        EXPECT_TRUE(screen_reader::ShowsText(Stage().clearConditions));
        Shoot(no, "conditions");
        driver->Tap("ClickClearConditionsDialog");
        driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 3, "play");
        StepSeconds(0.5f);
        const Camera& camera = *ChallengeStageManager::Instance()->StageCamera();
        for (const auto& obj : Stage().objList) {
            const Vec3 seen = camera.WorldToScreen(obj->node.Position());
            EXPECT_TRUE(seen.x > 0 && seen.x < Screen::Width() && seen.y > 0 && seen.y < Screen::Height())
                << obj->node.Name() << " at " << seen.x << ", " << seen.y;
        }
        Shoot(no, "start");
        PlayToClear(no);
        StepSeconds(1);
        Shoot(no, "end");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Area3ScreensTest,
                         testing::Values(ScreenSize{750, 1334}, ScreenSize{1080, 2340}, ScreenSize{768, 1024}),
                         [](const testing::TestParamInfo<ScreenSize>& size) {
                             return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

// Through a solid: the middle of a body has crossed the desk's top, the net's solid part, a polygon collider's face
// or one of the stage's fixed boxes, such as the books, in the last step.
class PassThroughWatch {
public:
    void Reset() {
        last.clear();
        faces.clear();
        walls.clear();
        for (const auto& polygon : FindAllByType<PolygonCollider3d>()) {
            const SharedMesh mesh = polygon->GetMesh();
            if (!mesh) continue;
            for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
                std::array<Vec3, 3> corner;
                for (int k = 0; k < 3; ++k)
                    corner[k] = polygon->node.ToWorld(mesh->vertices[mesh->indices[i + k]].position);
                faces.push_back(corner);
            }
        }
        for (const auto& box : ChallengeStageManager::Instance()->GetStage()->node.GetAllInChildren<BoxCollider>()) {
            const Ref<RigidBody> body = box->Body();
            if (!box->isTrigger && (!body || body->isKinematic)) walls.push_back(box);
        }
    }

    void Watch() {
        std::vector<std::pair<Node, bool>> bodies;  // and whether it may pass through things now
        const auto ball = ChallengePlayerManager::Instance()->GetBall();
        bodies.emplace_back(ball->node, ball->collider->isTrigger);
        for (const auto& obj : ChallengeStageManager::Instance()->GetStage()->objList)
            bodies.emplace_back(obj->node, false);
        for (const auto& watched : bodies) {
            // Named, not bound: a lambda below captures it.
            const Node& body = watched.first;
            const bool isGhost = watched.second;
            const Vec3 now = body.Position();
            auto found = std::ranges::find_if(last, [body](const auto& entry) { return entry.first == body; });
            if (found == last.end()) {
                last.emplace_back(body, now);
                continue;
            }
            // A longer step is the shuttle set up for the next serve.
            constexpr float TELEPORT = 1;
            const Vec3 before = found->second;
            found->second = now;
            if (isGhost || math::Length(now - before) >= TELEPORT) continue;
            if (InDesk(now - FIELD) && !InDesk(before - FIELD)) Report(throughDesk, "the desk", body, before, now);
            if (CrossesNet(before - FIELD, now - FIELD)) Report(throughNet, "the net", body, before, now);
            for (const auto& face : faces) {
                if (Crosses(before, now, face)) Report(throughWall, "a polygon collider", body, before, now);
            }
            for (const auto& wall : walls) {
                if (wall && GoesThrough(before, now, wall->WorldVolume()))
                    Report(throughWall, "a wall", body, before, now);
            }
        }
    }

    int throughDesk = 0, throughWall = 0, throughNet = 0;

private:
    static void Report(int& count, const char* what, Node body, Vec3 from, Vec3 to) {
        ++count;
        from -= FIELD;
        to -= FIELD;
        std::printf("%s went through %s: from %.2f %.2f %.2f to %.2f %.2f %.2f\n", body.Name().c_str(), what, from.x,
                    from.y, from.z, to.x, to.y, to.z);
    }
    static bool InDesk(Vec3 p) {
        constexpr float EDGE = 0.05f;
        return std::abs(p.x) < 2 - EDGE && std::abs(p.z) < 4 - EDGE && p.y < geometry::SURFACE_HEIGHT - 0.05f &&
               p.y > geometry::SURFACE_HEIGHT - 1;
    }
    // Between the top of the trigger below it and the top of the net, inside its posts.
    static bool CrossesNet(Vec3 from, Vec3 to) {
        if ((from.z < 0) == (to.z < 0) || from.z == to.z) return false;
        const Vec3 at = math::Lerp(from, to, from.z / (from.z - to.z));
        return std::abs(at.x) < geometry::COURT_WIDTH / 2 && at.y > 7.5f && at.y < geometry::NET_TOP - 0.1f;
    }
    static bool Crosses(Vec3 from, Vec3 to, const std::array<Vec3, 3>& t) {
        const Vec3 way = to - from;
        const Vec3 e1 = t[1] - t[0], e2 = t[2] - t[0];
        const Vec3 p = math::Cross(way, e2);
        const float det = math::Dot(e1, p);
        if (std::abs(det) < 1e-9f) return false;
        const Vec3 s = from - t[0];
        const float u = math::Dot(s, p) / det;
        const Vec3 q = math::Cross(s, e1);
        const float v = math::Dot(way, q) / det;
        const float along = math::Dot(e2, q) / det;
        return u >= 0 && v >= 0 && u + v <= 1 && along > 0 && along < 1;
    }
    // The step's way crosses the box's middle across its thinnest side, within its face: it has gone through.
    static bool GoesThrough(Vec3 from, Vec3 to, const Volume& box) {
        const Quat undo = math::Inverse(box.rotation);
        const Vec3 a = undo * (from - box.center), b = undo * (to - box.center);
        int thin = 0;
        for (int axis = 1; axis < 3; ++axis) thin = box.core[axis] < box.core[thin] ? axis : thin;
        if ((a[thin] < 0) == (b[thin] < 0) || a[thin] == b[thin]) return false;
        const Vec3 at = math::Lerp(a, b, a[thin] / (a[thin] - b[thin]));
        for (int axis = 0; axis < 3; ++axis) {
            if (axis != thin && std::abs(at[axis]) > box.core[axis]) return false;
        }
        return true;
    }

    std::vector<std::pair<Node, Vec3>> last;
    std::vector<std::array<Vec3, 3>> faces;
    std::vector<Ref<BoxCollider>> walls;
};

// Random play: serves aimed anywhere across the court with any drift. Every attempt must end, and nothing may go
// through the desk, the net, a wall or a polygon collider. BRISKEN_ATTEMPTS sets the number of attempts a stage
// (200 for the measurement); BRISKEN_STAGE picks one stage.
TEST_F(Area3Test, RandomPlayEndsEveryAttemptAndPassesThroughNothing) {
    const char* attemptsText = std::getenv("BRISKEN_ATTEMPTS");
    const int attempts = attemptsText ? std::atoi(attemptsText) : 3;
    const char* only = std::getenv("BRISKEN_STAGE");
    PassThroughWatch watch;
    watcher = [&watch] { watch.Watch(); };
    for (int no = 0; no < static_cast<int>(STAGES.size()); ++no) {
        if (only && std::atoi(only) != no) continue;
        const StageCase& row = STAGES[no];
        SCOPED_TRACE(row.name);
        int clears = 0, failures = 0, ngs = 0;
        watch.throughDesk = watch.throughWall = watch.throughNet = 0;
        std::mt19937 whim(3000 + no);
        for (int attempt = 0; attempt < attempts; ++attempt) {
            if (attempt == 0) {
                StartStage(no);
            } else {
                Retry();
            }
            watch.Reset();
            Random::Restart(AttemptSeed(no, attempt));
            End end = End::NONE;
            // A fresh aim for each serve, until the attempt ends.
            std::uniform_real_distribution<float> across(-1.6f, 1.6f), drift(-0.04f, 0.04f);
            for (int serve = 0; serve < 60 && end == End::NONE; ++serve) {
                ServeAt(across(whim), drift(whim));
                end = PlayOut(5, [] { return Players().GetBall()->IsStopCheck(); });
                if (end == End::NONE) end = PlayOut(30, [] { return Players().GetBall()->IsServeStandby(); });
                if (end == End::NONE && !Players().GetBall()->IsServeStandby()) break;
            }
            HandsOff();
            ASSERT_NE(end, End::NONE) << "attempt " << attempt << " did not end";
            clears += end == End::CLEAR ? 1 : 0;
            failures += end == End::FAILURE ? 1 : 0;
            ngs += end == End::NG ? 1 : 0;
        }
        EXPECT_EQ(watch.throughDesk, 0);
        EXPECT_EQ(watch.throughWall, 0);
        EXPECT_EQ(watch.throughNet, 0);
        std::printf("area 3 stage %d %-17s attempts %d clears %d (%.0f%%) failures %d NG %d\n", no, row.name, attempts,
                    clears, 100.f * clears / attempts, failures, ngs);
    }
}

}  // namespace
}  // namespace brisken
