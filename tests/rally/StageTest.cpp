/*
 * Builds stages, desks, nets and scenery and checks what a match relies on, such as props that
 * keep clear of the courts and scenery that moves to time. Some tests enter a whole match and
 * reach the field through CAC; others instantiate one stage template and step it by itself.
 * Matches are entered through the fixture, and the player count has to be set before a stage is
 * built, because the scenery that appears depends on it.
 */
#include <set>

#include "data/ResourceName.h"
#include "engine/physics/Collider.h"
#include "engine/render/Image.h"
#include "engine/ui/Sprite.h"
#include "match/MatchTest.h"
#include "rally/Geometry.h"
#include "rally/field/DeskScript.h"
#include "rally/field/MainFieldManager.h"
#include "rally/field/StageListManager.h"
#include "rally/field/StageScript.h"
#include "rally/scenery/SeaWaveAnimation.h"
#include "rally/scenery/TrainScript.h"

namespace brisken {
namespace {

using namespace geometry;

using StageTest = MatchTest;

// A missing template, picture or texture is a fault, which fails the test.
TEST_F(StageTest, EveryNumberedStageDeskNetAndAccessoryCanBeBuilt) {
    Enter(Mode::MULTI);
    const auto stages = CAC::SLM();
    const auto field = CAC::MFM();
    ASSERT_EQ(stages->GetStageNum(), GameDataParams::DESK_NUM);

    // Gathers the desk type of each stage built below; a set drops repeats, so its size reaches
    // MAX only if no type goes unused.
    std::set<GameDataParams::DeskType> desks;
    for (int no = 0; no < stages->GetStageNum(); ++no) {
        SCOPED_TRACE(stages->GetStageName(no));
        EXPECT_THAT(stages->GetStageName(no), testing::EndsWith("コート"));
        EXPECT_TRUE(pictures::Exists(stages->GetThumbnail(no)));
        field->CreateField(no);
        const auto stage = field->SurfaceAnchor().GetInChildren<StageScript>();
        desks.insert(stage->DeskType());
        for (const Template& pattern : stage->OBJECT_PATTERN_LIST) Instantiate(pattern, stage->OBJECT_ANCHOR);
        Step();
        CaptureScreen();
    }
    EXPECT_EQ(desks.size(), static_cast<size_t>(GameDataParams::DeskType::MAX));

    for (int no = 0; no < stages->GetDeskAcceNum(); ++no) {
        EXPECT_TRUE(Instantiate(ResourceName::DESK_SUBSET_NORMAL + std::to_string(no), field->Desk()->node));
    }
    // One NET_TOP serves the rally geometry, so both nets have to end at that height.
    for (int no : {1, 0}) {
        field->CreateNet(no);
        EXPECT_NEAR(field->NetTopPos(), FIELD_ORIGIN.y + NET_TOP, 0.001f);
    }
}

// Touching a prop is out, so one in a court would take points that were in.
TEST_F(StageTest, PropsStayOnTheDeskAndOutOfTheCourtsWhereverTheyAreScattered) {
    Enter(Mode::MULTI);
    const auto desk = CAC::MFM()->Desk();
    ASSERT_THAT(desk->arrayAreaObj, testing::Not(testing::IsEmpty()));
    for (int area = 0; area < 20; ++area) {
        StepSeconds(0.5f);
        for (const Node& prop : desk->arrayAreaObj) {
            const Bounds box = prop.Get<BoxCollider>()->WorldBounds();
            const Vec3 at = box.center - CAC::MFM()->SurfacePos();
            EXPECT_NEAR(at.y, box.size.y / 2, 0.02f) << prop.Name();
            // Being clear on one axis is enough: beside the court, or beyond its end. Half the box
            // is taken off first, so its nearest edge is what must clear the line by a shuttle's
            // radius.
            EXPECT_TRUE(std::abs(at.x) - box.size.x / 2 > COURT_WIDTH / 2 + SHUTTLE_RADIUS ||
                        std::abs(at.z) - box.size.z / 2 > COURT_DEPTH + SHUTTLE_RADIUS)
                << prop.Name();
        }
        CAC::MFM()->SetDropDeskObj();
    }
}

TEST_F(StageTest, TheTrainKeepsItsTimetableAndNeverWearsTheRareLiveryTwiceRunning) {
    const Node stage = Instantiate("Stage/railway");
    const auto train = stage.GetInChildren<TrainScript>();
    const auto secondsUntil = [&](bool isMoving) {
        // Counts frames until the train's state matches, at 60 a second. It gives up after 1500
        // frames, and the resulting 25 s falls outside each range below, so a stuck train fails
        // instead of hanging.
        int frames = 0;
        for (; train->IsMoveTrain() != isMoving && frames < 1500; ++frames) Step();
        return frames / 60.f;
    };
    EXPECT_NEAR(secondsUntil(true), 7.5f, 2.6f);
    EXPECT_EQ(std::abs(train->node.LocalPosition().z), 30);
    StepSeconds(6);
    EXPECT_NEAR(train->node.LocalPosition().z, 0, 0.1f);
    EXPECT_NEAR(secondsUntil(false), 6, 0.1f);
    EXPECT_EQ(train->trainObj.LocalPosition(), math::ZERO);
    EXPECT_NEAR(secondsUntil(true), 15, 5.1f);

    // Stepping the train alone gets through many runs quickly.
    std::string liveries;
    // The train is moving on entry, so each pass finishes that run, waits for the next departure
    // and reads the livery it left with.
    for (int run = 0; run < 400; ++run) {
        while (train->IsMoveTrain()) train->OnUpdate();
        while (!train->IsMoveTrain()) train->OnUpdate();
        liveries += train->trainMesh[0]->material.palette == train->trainMaterial[1].palette ? 'R' : '.';
    }
    // Accepts 18 to 54 rare runs in 400.
    EXPECT_NEAR(std::ranges::count(liveries, 'R'), 36, 18);
    EXPECT_THAT(liveries, testing::Not(testing::HasSubstr("RR")));
}

TEST_F(StageTest, TheSurfGoesOutAndComesBack) {
    const auto surf = Instantiate("Stage/beach").GetInChildren<SeaWaveAnimation>();
    StepSeconds(surf->animTime);
    EXPECT_NEAR(surf->waveSprite->Size().y, 110, 1);
    StepSeconds(surf->animTime);
    EXPECT_NEAR(surf->waveSprite->Size().y, 168, 1);
}

TEST_F(StageTest, TheCrowdsTablesComeBackAfterATwoPersonMatch) {
    // One person between two pairs shows the tables both returning and leaving again.
    for (int people : {2, 1, 2}) {
        Enter(Mode::MULTI, people);
        EXPECT_EQ(Node::Find("Audience").GetAllInChildren<MeshRenderer>().empty(), people == 2);
        SceneManager::Instance()->NextScene(SceneType::TITLE);
        driver->WaitForScene("TITLE");
    }
}

TEST_F(StageTest, OverheadSceneryIsLeftOutForTwoPeople) {
    for (int people : {1, 2}) {
        GameSaveData::SetPlayerNum(people);
        EXPECT_EQ(Instantiate("Stage/festival").FindChild("SingleOnly").IsActive(), people == 1);
    }
}

}  // namespace
}  // namespace brisken
