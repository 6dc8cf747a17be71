/*
 * Walks from the title through the racket screen to the area screen and checks which area ends up
 * stored, how the back key behaves with the help or the loading panel open, and how the preview
 * slides in. The tests mix scripted taps with direct looks at the scene's objects. MenuTest marks
 * the first help as read, so a test that wants it has to delete that key before entering.
 */
#include "menus/MenuTest.h"

#include "data/GameDataParams.h"
#include "engine/ui/Sprite.h"
#include "frame/scroll/ScrollManager.h"
#include "menus/HelpPanel.h"
#include "menus/area/AreaPreview.h"
#include "menus/area/Scene_AreaSelect.h"

namespace brisken {
namespace {

using namespace GameSaveData;

class AreaSelectTest : public MenuTest {
protected:
    void Enter() { Play("tap ClickSingleButton\ntap ClickAreaSelectButton\nuntil scene AREA_SELECT"); }
    static HelpPanel& Help() { return *FindByType<HelpPanel>(); }
};

TEST_F(AreaSelectTest, OnlyAreasThatWereReachedCanBeChosen) {
    SetHighestReachingArea(30);
    Enter();
    // Area 25 is picked, then 35 is refused with a hint and leaves 25 stored. Area 30 is the
    // record itself and still counts as reached.
    Play(
        "tap ClickAreaButton(25)\ntap ClickRightArrow\nwait 1\ntap ClickAreaButton(35)\nuntil text "
        "\"エリア35まで到達すると\"");
    EXPECT_EQ(GetSelectArea(), 25);
    Play("wait 0.6\nback\nwait 0.6\ntap ClickAreaButton(30)");
    EXPECT_EQ(GetSelectArea(), 30);

    // A drag that ends on a button turns the page and chooses nothing.
    Play("drag 120 1050 300 1050 10\nwait 1.5");
    EXPECT_EQ(GetSelectArea(), 30);
    Play("tap ClickAreaButton(1)");
    EXPECT_EQ(GetSelectArea(), 1);
}

TEST_F(AreaSelectTest, ASavedAreaThatHasNoButtonReadsAsTheFirst) {
    // The saved number is corrected on entering, without a tap.
    SetSelectArea(60);
    Enter();
    EXPECT_EQ(GetSelectArea(), 1);
}

TEST_F(AreaSelectTest, TheBackKeyTurnsTheHelpWaitsForTheLoadingPanelAndOtherwiseLeaves) {
    Prefs::DeleteKey(Scene_AreaSelect::DEFINE_FIRST_HELP_AREASELECT);
    Enter();
    Play("drag 600 900 200 900 10\nwait 1");
    EXPECT_EQ(FindByType<Scene_AreaSelect>()->scrollManager->GetNowAnchorNo(), 0) << "it turned behind the help";
    Help().Open();  // back to its first page, which the drag may have turned
    Play("back\nwait 1");
    EXPECT_TRUE(Help().IsShown());

    // Opened again while it is closing, it must stay.
    Play("back\ntap ClickHelpButton\nwait 1");
    EXPECT_TRUE(Help().IsShown());
    // The help needs two back presses, one to turn its page and one to close it. A third then
    // leaves for the racket screen.
    Play("back\nback\nwait 1\nback\nuntil scene RACKET_SELECT\ntap ClickAreaSelectButton\nuntil scene AREA_SELECT");
    EXPECT_FALSE(Help().IsShown());

    SetVideoContinue(7);
    Play("tap ClickDecisionButton\nback");
    EXPECT_EQ(SettledScene(), "AREA_SELECT");
    // The decision has dropped the stored continue of 7, although the match has not been started
    // yet.
    EXPECT_EQ(GetVideoContinue(), 0);

    // The screen and the panel go at once; a page must stay for the fade to cover, and go with it.
    const auto showsPage = [] {
        return std::ranges::any_of(FindAllByType<Sprite>(),
                                   [](Ref<Sprite> sprite) { return sprite->Picture() == "bg_notebook"; });
    };
    Play("tap ClickStart\nwait 0.1");
    EXPECT_TRUE(showsPage());
    Play("until scene MAIN_GAME");
    EXPECT_FALSE(showsPage());
}

TEST_F(AreaSelectTest, ThePreviewHasPicturesForEveryCourseAndSlidesThemInAfterItsWait) {
    Enter();
    const Node root = Instantiate(AreaPreview::TEMPLATE, FindByType<Scene_AreaSelect>()->node);
    const Ref<AreaPreview> preview = root.Get<AreaPreview>();
    for (int course = 0; course < std::ssize(GameDataParams::arraySingleModeCourtNo); ++course) {
        // The same preview is used for each course, so a call must first put the parts back to
        // their hidden start, 150 to the side and transparent.
        preview->ShowAreaPreview(course, 0.5f);
        // At 0.4 seconds the wait of 0.5 is not over and nothing may have moved. At 0.9 the parts
        // must have arrived and be opaque.
        StepSeconds(0.4f);
        EXPECT_EQ(preview->areaTable->node.LocalPosition().x, 150);
        EXPECT_EQ(preview->areaName->color.a, 0);
        StepSeconds(0.5f);
        for (const auto& part : {preview->areaTable, preview->areaName, preview->areaNameFrame, preview->areaText}) {
            EXPECT_EQ(part->node.LocalPosition().x, 0);
            EXPECT_EQ(part->color.a, 1);
        }
    }
}

}  // namespace
}  // namespace brisken
