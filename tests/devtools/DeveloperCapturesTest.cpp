/*
 * Presses the capture keys in running matches and inspects the files that they leave in the test's
 * data folder. K saves a named thumbnail with chosen objects hidden, once for each press; S saves
 * the whole screen in every frame that it is held. Saves are counted by a watcher that deletes the
 * file after each frame, so that each new file counts once.
 */
#include <filesystem>
#include <fstream>

#include "devtools/ScreenShotScript.h"
#include "devtools/ThumbnailScreenShot.h"
#include "engine/render/Image.h"
#include "match/MatchTest.h"
#include "match/ScoreBoard.h"
#include "match/ScoreBoardMulti.h"
#include "promotion/ScreenShotManager.h"

namespace brisken {
namespace {

namespace fs = std::filesystem;

// A normal build has neither capture, so each test adds its own, as a developer build does.
class DeveloperCapturesTest : public MatchTest {
protected:
    Ref<ThumbnailScreenShot> AddThumbnailCapture(std::vector<Node> hideObj) {
        const auto capture = SceneManager::Instance()->GetSceneObject(SceneType::MAIN_GAME).Add<ThumbnailScreenShot>();
        capture->hideObj = std::move(hideObj);
        return capture;
    }

    std::string InFolder(const std::string& name) const { return dataFolder.Path() + "/Pictures/Brisken/" + name; }
    std::string InDataFolder(const std::string& name) const { return dataFolder.Path() + "/" + name; }
};

TEST_F(DeveloperCapturesTest, KNamesTheThumbnailAfterTheAreaOrTheDeskAndReplacesItsFile) {
    struct Case {
        Mode mode;
        int people;
        std::string name;
    };
    const Case cases[] = {{Mode::SINGLE, 1, "single_area_1"}, {Mode::MULTI, 2, "multi_desk_2"}};
    // Chosen before the match is entered; the multi case's file name ends in this number.
    GameSaveData::SetSelectDeskNo(2, Mode::MULTI);
    for (const auto& [mode, people, name] : cases) {
        SCOPED_TRACE(name);
        Enter(mode, people);
        const Node board = mode == Mode::SINGLE ? CAC::LM()->scoreBoard->node : CAC::LM()->scoreBoardMulti->node;
        // The empty node stands for an unfilled entry in the list, which the capture has to pass
        // over.
        const auto capture = AddThumbnailCapture({board, Node()});
        EXPECT_EQ(capture->texName, name);

        const std::string path = InFolder(name + ".jpg");
        fs::create_directories(InFolder(""));
        // Plain text can't be loaded as an image, so the load below succeeds only if the capture
        // has overwritten it.
        std::ofstream(path) << "an older picture";
        bool wasHidden = false;
        driver->SetWatcher([&] { wasHidden = wasHidden || !board.IsActiveSelf(); });
        Play("key K\nwait 1");
        EXPECT_TRUE(wasHidden);
        EXPECT_TRUE(board.IsActiveSelf());
        EXPECT_FALSE(ScreenShotManager::Instance()->IsDialogFlg()) << "no preview";
        const std::optional<Image> image = Image::Load(path);
        ASSERT_TRUE(image) << "the older file is replaced";
        // 95 % of a 750 by 1334 screen: 712.5 and 1267.3, cut to whole pixels.
        EXPECT_EQ(image->width, 712);
        EXPECT_EQ(image->height, 1267);

        // Held down, the key takes one picture.
        int saves = 0;
        // The picture from the first press has to go before counting, or it would be counted as a
        // save.
        fs::remove(path);
        driver->SetWatcher([&] { saves += fs::remove(path) ? 1 : 0; });
        Play("key K 60\nwait 0.5");
        driver->SetWatcher({});
        EXPECT_EQ(saves, 1);
        // Removed so that in the next case only that case's own capture answers the key.
        capture->Remove();
    }
}

// The slot stays up from one area of a run to the next.
TEST_F(DeveloperCapturesTest, ARunsThumbnailIsNamedAfterTheAreaThatItHasReached) {
    Enter(Mode::SINGLE);
    AddThumbnailCapture({});
    AwardGame(0);
    // The capture was added in area 1, so the name has to be worked out again when the key is
    // pressed.
    driver->WaitUntil([] { return CAC::MGM()->SingleAreaNum() == 2; }, 10, "the next area");
    Play("key K\nwait 1");
    EXPECT_TRUE(fs::exists(InFolder("single_area_2.jpg")));
    EXPECT_FALSE(fs::exists(InFolder("single_area_1.jpg")));
}

TEST_F(DeveloperCapturesTest, OtherModesKeepTheNameThatTheCaptureHas) {
    Enter(Mode::NETWORK);
    EXPECT_EQ(AddThumbnailCapture({})->texName, "img_QELM");
}

TEST_F(DeveloperCapturesTest, SSavesTheWholeScreenInEveryFrameThatItIsHeld) {
    Node::Create("Capture").Add<ScreenShotScript>();
    const std::string path = InDataFolder(ScreenShotScript::FILE_NAME);
    int saves = 0;
    driver->SetWatcher([&] { saves += fs::remove(path) ? 1 : 0; });
    Play("key S 3\nwait 0.5");
    driver->SetWatcher({});
    EXPECT_EQ(saves, 3);

    // With the watcher gone, this press leaves its file in place to be loaded.
    Play("key S");
    const std::optional<Image> image = Image::Load(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 750);
    EXPECT_EQ(image->height, 1334);
}

}  // namespace
}  // namespace brisken
