/*
 * Drives the dialog manager through a running game: a request opens a dialog, scripted taps and
 * the back key answer it, and the callbacks leave their names in a list. Opening and closing take
 * time, so the tests step past the opening before they answer and past the closing before they
 * look at the calls. An open dialog makes the manager drop a further request, which is why the
 * loops close one before they open the next.
 */
#include "engine/ui/TouchArea.h"
#include "frame/DM.h"
#include "frame/DMButton.h"
#include "frame/FrameTest.h"
#include "frame/StateBaseClass.h"

namespace brisken {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogTest : public FrameTest {
protected:
    static DM& Dialog() { return *DM::Instance(); }
};

TEST_F(DialogTest, EachWayOfAnsweringRunsItsCallbacksOnceAlsoWhilePaused) {
    const Action a = Note("a"), b = Note("b"), c = Note("c");
    // Some answers go on with a back key after the first choice. That second answer must add no
    // call, as the dialog is closing by then.
    const struct {
        DialogParams params;
        const char* answer;
        std::vector<std::string> called;
    } cases[] = {
        {{DM::CALL_BACK = {a, b}}, "tap \"はい\"", {"a"}},
        {{DM::CALL_BACK = {a, b}}, "tap \"いいえ\"\nback", {"b"}},
        {{DM::CALL_BACK = {a, b}}, "tap 375 1200\nback", {"b"}},
        {{DM::CALL_BACK = {a, {}}}, "back", {}},
        {{DM::CALL_BACK = {a, b}, DM::BACK_KEY_REVERSE = true}, "back", {"a"}},
        {{DM::CALL_BACK = {a, b, c}, DM::BUTTON_TEXT = {"1", "2", "3"}}, "tap \"2\"", {"b"}},
        {{DM::CALL_BACK = {a}, DM::POS_Y_L = 400}, "tap 40 150", {"a"}},
        {{DM::CALL_BACK = {a, b, c}, DM::NON_BUTTON = true}, "tap ClickDialogButton", {"a", "b", "c"}},
        {{DM::BUTTON_TEXT = {"1"}}, "back", {}},
    };
    // Set once for all the cases, so opening, answering and closing must all work while the game
    // is paused.
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::GAME);
    for (const auto& [params, answer, called] : cases) {
        SCOPED_TRACE(answer);
        calls.clear();
        Dialog().OpenDialog(params);
        StepSeconds(0.6f);
        Play(answer);
        EXPECT_THAT(calls, IsEmpty()) << "not before it has closed";
        StepSeconds(0.7f);
        EXPECT_EQ(calls, called);
        // A layer left behind would spoil the cases that follow, so the test ends here instead of
        // going on.
        ASSERT_EQ(Slots().LayerCount(), 0);
    }
}

TEST_F(DialogTest, ACallbackMayOpenTheNextDialog) {
    const Action askAgain = [this] {
        Dialog().OpenDialog({DM::DIALOG_TEXT = "again", DM::CALL_BACK = {Note("yes"), Note("no")}});
    };
    Dialog().OpenDialog({DM::CALL_BACK = {askAgain, Note("rest")}, DM::NON_BUTTON = true});
    Play("back\nuntil text \"again\"\ntap \"はい\"\nwait 0.6");
    // The first callback leaves no note of its own. "rest" in front shows that the callbacks after
    // it still ran although it had asked for a new dialog.
    EXPECT_THAT(calls, ElementsAre("rest", "yes"));
    EXPECT_EQ(Slots().LayerCount(), 0);
}

TEST_F(DialogTest, ASecondRequestIsDroppedEvenWhenTheFirstIsNotOnTop) {
    Dialog().OpenDialog({DM::DIALOG_TEXT = "first"});
    // Puts another layer above the dialog, so a check of the top layer alone would miss that one
    // is open.
    Slots().AddNowLayerCloseCallBack([](LayerCloseType) {});
    Dialog().OpenDialog({DM::DIALOG_TEXT = "second"});
    EXPECT_EQ(Dialog().mDialogText->GetText(), "first");
    EXPECT_EQ(Slots().LayerCount(), 2);
    EXPECT_FALSE(Dialog().ClickButton(0));
}

TEST_F(DialogTest, ASceneChangeEndsAClosingDialogWithoutItsCallbackOrAPop) {
    Templates::Register("Scene_Gacha", [](Node) { Slots().AddNowLayerCloseCallBack([](LayerCloseType) {}); });
    Dialog().OpenDialog({DM::CALL_BACK = {Note("stale")}});
    // The back key starts the closing, and the scene changes before it is done.
    Play("wait 0.6\nback");
    Slots().NextScene(SceneType::GACHA, LoadingManager::FADE_TYPE::OUT_IMMEDIATE, true);
    StepSeconds(1.5f);
    EXPECT_THAT(calls, IsEmpty());
    // The one layer left belongs to the new scene. A late pop by the old dialog would have taken
    // it and left 0.
    EXPECT_EQ(Slots().LayerCount(), 1);
}

TEST_F(DialogTest, MessageAndButtonsStayInsideTheFrameAndApart) {
    const DialogParams cases[] = {
        {DM::DIALOG_TEXT = "このままタイトルへ戻ると\n試合を棄権することになり\nます。よろしいでしょうか?",
         DM::CALL_BACK = {{}, {}}, DM::DIALOG_SIZE = {630, 380}},
        {DM::DIALOG_TEXT = "1\n2\n3\n\n5\n6\n7", DM::CHAR_SIZE = 7, DM::CALL_BACK = {{}, {}},
         DM::DIALOG_SIZE = {630, 500}},
        {DM::DIALOG_TEXT = "1\n2\n3\n4\n5\n6", DM::CALL_BACK = {{}, {}, {}}},
        {DM::DIALOG_TEXT = "とてもとてもとてもとてもとてもとても長い一行の文章です"},
    };
    for (const DialogParams& params : cases) {
        SCOPED_TRACE(params.text);
        Dialog().OpenDialog(params);
        StepSeconds(0.6f);
        const Bounds frame = Dialog().mDialog->Sliced()->WorldBounds(), message = Dialog().mDialogText->WorldBounds();
        EXPECT_GE(frame.Min().x, 0);
        EXPECT_LT(message.size.x, frame.size.x - 40);
        EXPECT_LT(message.Max().y, frame.Max().y - 20);

        // The right edge of the space used so far, starting 20 inside the frame. Each button must
        // begin beyond it and then moves it on, so overlaps and a wrong order both fail; the check
        // after the loop keeps 20 free on the right.
        float taken = frame.Min().x + 20;
        for (const Ref<DMButton>& button : FindAllByType<DMButton>()) {
            const Bounds bounds{button->node.Position(), Vec3(button->GetSize(), 0)};
            EXPECT_GT(bounds.Min().x, taken);
            EXPECT_LT(bounds.Max().y, message.Min().y);
            taken = bounds.Max().x;
        }
        EXPECT_LT(taken, frame.Max().x - 20);
        Play("back\nwait 0.6");
    }
}

TEST_F(DialogTest, AKindGivesWhatTheRequestLeavesOut) {
    Dialog().OpenDialog(DialogKind::PAUSE_NOTICE, {DM::DIALOG_TEXT = "note"});
    StepSeconds(0.6f);
    EXPECT_EQ(Dialog().mDialogText->GetText(), "note");
    // The request sets just the text, so this position and the size below come from the kind.
    EXPECT_EQ(Dialog().mDialog->node.LocalPosition(), Vec3(0, 215, 0));
    EXPECT_EQ(Dialog().mDialog->Dimensions(), Vec2(600, 300));
    Play("tap \"とじる\"\nwait 0.6");
    EXPECT_EQ(Slots().LayerCount(), 0);

    Dialog().OpenDialog(DialogKind::QUESTION,
                        {DM::CALL_BACK = {Note("a"), Note("b"), Note("c")}, DM::BUTTON_TEXT = {"1", "2", "3"}});
    StepSeconds(0.6f);
    // The size is still the kind's, while the buttons and callbacks are those of the request.
    EXPECT_EQ(Dialog().mDialog->Dimensions(), Vec2(600, 380));
    Play("tap \"3\"\nwait 0.6");
    EXPECT_THAT(calls, ElementsAre("c"));
}

TEST_F(DialogTest, ALaterKindOfPositionOverridesTheAxesItSets) {
    // The kind of position decides, not the order in which the fields are written. In the first
    // case POS wins over POS_X, and 400 and 700 become 25 and 33 when measured from the page's
    // centre at (375, 667). In the third, POS_H replaces only y: (0.25 - 0.5) * 1334 = -333.5.
    const std::pair<DialogParams, Vec3> cases[] = {
        {{DM::POS = {400, 700, -5}, DM::POS_X = 0}, {25, 33, -5}},
        {{DM::POS = {400, 700}, DM::POS_Y_L = 215}, {25, 215, 0}},
        {{DM::POS_L = {1, 2, 3}, DM::POS_H = 0.25f}, {1, -333.5f, 3}},
        {{}, {0, 0, 0}},
    };
    for (const auto& [params, position] : cases) {
        Dialog().OpenDialog(params);
        EXPECT_EQ(Dialog().mDialog->node.LocalPosition(), position);
        Play("back\nwait 0.6");
    }
}

}  // namespace
}  // namespace brisken
