/*
 * Plays finger gestures on a scroll list and checks where its content comes to rest. The fixture
 * builds a bare list, and the helpers turn it into a vertical list, a paging list or one with a
 * scroll bar before the first frame is stepped. Gestures use layout coordinates with the centre at
 * 375, 667, whereas touch areas and anchors are measured from that centre. After a release the
 * list goes on moving by itself, so tests wait before they read the final position.
 */
#include <fmt/core.h>

#include "engine/ui/TouchArea.h"
#include "frame/FrameTest.h"
#include "frame/scroll/LoopScrollManager.h"
#include "frame/scroll/ScrollBarManager.h"
#include "frame/scroll/ScrollManager.h"

namespace brisken {
namespace {

using SCROLL_TYPE = ScrollManager::SCROLL_TYPE;
using testing::ElementsAre;

class ScrollTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        list = page.AddChild("List").Add<ScrollManager>();
        list->scrollObj = list->node.AddChild("Content");
        // Measured from the layout's centre: a touch at height 400 lies at -267 and is inside, one
        // at 200 lies at -467 and is outside.
        list->scrollTourchArea = {300, -300, -375, 375};
        list->SetScrollCompleteCallBack(Note("complete"));
    }

    // The content may travel from 0 to the given length, and a held finger can pull it 40 further
    // before it springs back on release.
    void MakeVertical(float length) {
        list->scrollTypeHorizon = SCROLL_TYPE::NONE;
        list->scrollTypeVertical = SCROLL_TYPE::UP;
        list->effectiveNeedLength = {0, 10};
        list->scrollOverLength = {0, 40, 0};
        list->endPos = {0, length, 0};
    }

    // Anchors are content positions, one page width of 750 apart, so page 2 rests at x = -1500.
    // Zero pages leaves a paging list with no anchor at all.
    void MakePaging(int pages) {
        list->isAutoScrollAnchor = true;
        for (int i = 0; i < pages; ++i) list->autoScrollAnchor.emplace_back(-750 * i, 0, 0);
    }

    void AddBar(Vec2 start, Vec2 end) {
        const auto bar = list->scrollBarManager = page.AddChild("Bar").Add<ScrollBarManager>();
        bar->scrollStartAnchor = bar->node.AddChild("Start", start);
        bar->scrollEndAnchor = bar->node.AddChild("End", end);
        bar->background = bar->node.AddChild("Track", (start + end) * 0.5f);
        // The track's touch area is the distance between the anchors plus 40 in both directions,
        // so a bar with no width of its own can still be touched: 400 high becomes 40 by 440.
        bar->background.Add<TouchArea>(Vec2(std::abs(end.x - start.x), std::abs(end.y - start.y)) + 40.f);
        bar->knob = bar->node.AddChild("Knob");
        bar->knob.Add<TouchArea>(Vec2(40));
    }

    Vec3 Position() const { return list->scrollObj.LocalPosition(); }

    Ref<ScrollManager> list;
};

TEST_F(ScrollTest, AListCoastsAfterADragAndSettlesInsideItsRange) {
    MakeVertical(500);
    Play("tap 375 600\ndrag 375 200 375 700 10\nwait 1");
    EXPECT_EQ(Position().y, 0) << "neither a tap nor a drag from outside moves it";
    EXPECT_FALSE(list->IsButtonInvalid());

    Play("drag 375 500 375 600 10");
    const float released = Position().y;
    EXPECT_TRUE(list->IsButtonInvalid());
    StepSeconds(1);
    EXPECT_GT(Position().y, released + 30);
    EXPECT_THAT(calls, ElementsAre("complete"));

    // The finger moves 800 units on a list 500 long. While held, the content stops at 500 + 40 =
    // 540, and after the release it returns to 500.
    Play("down 0 375 400\nwait 0.1\nmove 0 375 1200\nwait 0.1");
    EXPECT_EQ(Position().y, 540);
    Play("up 0\nwait 1");
    EXPECT_EQ(Position().y, 500);
    EXPECT_FALSE(list->IsScrollFlg());
}

TEST_F(ScrollTest, EachKindOfListIsDraggedToItsEndAndNoFurther) {
    // Each drag covers 250 units for an end only 100 away, so stopping exactly at the end shows
    // the clamp. Depth lists have no screen direction of their own and follow a vertical drag.
    const struct {
        SCROLL_TYPE ScrollManager::*axis;
        SCROLL_TYPE type;
        Vec3 end;
        Vec2 drag;
    } cases[] = {
        {&ScrollManager::scrollTypeVertical, SCROLL_TYPE::DOWN, {0, -100, 0}, {0, 250}},
        {&ScrollManager::scrollTypeHorizon, SCROLL_TYPE::RIGHT, {100, 0, 0}, {-250, 0}},
        {&ScrollManager::scrollTypeDepth, SCROLL_TYPE::NEAR, {0, 0, -100}, {0, 250}},
        {&ScrollManager::scrollTypeDepth, SCROLL_TYPE::FAR, {0, 0, 100}, {0, 250}},
    };
    list->effectiveNeedLength = {0, 0};
    Step();
    for (const auto& [axis, type, end, drag] : cases) {
        // One list serves all cases, so the axis of the case before has to be switched off, or it
        // would scroll along with the new one.
        list->scrollTypeVertical = list->scrollTypeHorizon = list->scrollTypeDepth = SCROLL_TYPE::NONE;
        (*list).*axis = type;
        list->scrollObj.SetLocalPosition({0, 0, 0});
        list->SetEndAnchorPos(end);
        Play(fmt::format("down 0 375 667\nwait 0.1\nmove 0 {} {}\nwait 0.1\nup 0\nwait 1", 375 + drag.x, 667 + drag.y));
        EXPECT_EQ(list->scrollObj.LocalPosition(), end) << static_cast<int>(type);
    }
}

TEST_F(ScrollTest, AFingerLiftedWhileTheListWasDisabledDoesNotLeaveItDragging) {
    MakeVertical(5000);
    Play("wait 0.1\ndown 0 375 400\nwait 0.1\nmove 0 375 450");
    Step();
    list->SetDisableFlg(true);
    // The lift happens while the list is disabled. Once enabled again it has to notice that the
    // finger is gone; the 5000 units of room would let a list that kept moving run well past 600.
    Play("up 0\nwait 0.2");
    list->SetDisableFlg(false);
    StepSeconds(2);
    EXPECT_FALSE(list->IsScrollFlg());
    EXPECT_LT(Position().y, 600);
}

TEST_F(ScrollTest, ARepeatingListTurnsOnePageAtATimeAndRecyclesItsObjects) {
    MakePaging(4);
    list->isRepeatScroll = true;
    list->repeatInterval = 750;
    list->repeatObject = [](Node) {};
    // Writes the page number into the object's tag, so the loop below can tell which page a
    // recycled object stands for.
    list->SetCallBackReplaceRepeatObj([](Node object, int no) { object.SetTag(std::to_string(no)); });
    AddBar({-300, -400}, {300, -400});
    Step();

    const char* flickLeft = "drag 740 667 10 667 4";
    // The slow drag of 10 units is too small to turn a page, and the repeated flick on page 3
    // finds no further page. The last step drags the bar: the track runs from x = 75 to 675, so on
    // page 2 of 0 to 3 the knob is at 75 + 600 * 2 / 3 = 475, and 80 is almost at its start, page
    // 0.
    const std::pair<const char*, int> steps[] = {
        {flickLeft, 1},
        {"drag 400 667 390 667 10", 1},
        {flickLeft, 2},
        {flickLeft, 3},
        {flickLeft, 3},
        {"drag 300 667 400 667 10", 2},
        {"drag 475 267 80 267 20\n", 0},
    };
    for (const auto& [gesture, pageNo] : steps) {
        SCOPED_TRACE(gesture);
        Play(gesture);
        StepSeconds(1.5f);
        EXPECT_EQ(list->GetNowAnchorNo(), pageNo);
        EXPECT_EQ(Position().x, -750 * pageNo);
        for (int i = 0; i < 3; ++i) {
            const Node object = list->GetRepeatObj()[i];
            // The three objects stand for the page before, the current page and the page after. On
            // page 0 the first one gets number -1, which is no page, so it must be inactive.
            const int no = pageNo + i - 1;
            EXPECT_EQ(object.Tag(), std::to_string(no));
            EXPECT_EQ(object.LocalPosition().x, 750 * no);
            EXPECT_EQ(object.IsActive(), no >= 0 && no < 4);
        }
    }
}

TEST_F(ScrollTest, TheBarAndTheListFollowEachOther) {
    MakeVertical(1000);
    // Ends the list's own touch area before the bar at 340, so that a touch there belongs to the
    // bar alone.
    list->scrollTourchArea.right = 300;
    AddBar({340, 200}, {340, -200});
    // The touch is at 567 - 667 = -100 on a track from 200 down to -200. That is 300 / 400 = 0.75
    // of the way, or 750 of the list's 1000 units.
    Play("wait 0.1\ndown 0 715 567\nwait 0.2\nup 0\nwait 0.5");
    EXPECT_NEAR(Position().y, 750, 0.5);

    list->ForcingMove(0, 250, 0);
    StepSeconds(1.5f);
    EXPECT_NEAR(list->scrollBarManager->GetScrollValue(), 0.25f, 1e-3);
}

TEST_F(ScrollTest, APagingListWithoutAnchorsStaysPut) {
    MakePaging(0);
    Play("wait 0.1\ndrag 700 667 100 667 10\nwait 1");
    // Asking for a page by number must be harmless too when there are no anchors to look it up in.
    list->ForcingMove(1);
    StepSeconds(1);
    EXPECT_EQ(Position(), math::ZERO);
    EXPECT_FALSE(list->IsScrollFlg());
}

TEST_F(ScrollTest, TheRecyclerRefillsItsPagesAfterAJump) {
    MakePaging(0);
    const auto loop = page.Add<LoopScrollManager>();
    loop->scrollManager = list;
    std::vector<int> filled;
    loop->Init(
        5, [](Node) {}, [&](int no, Node) { filled.push_back(no); });
    Step();
    list->ForcingMove(5);
    StepSeconds(1.5f);
    // At the start pages 0 and 1 are filled, since there is none before 0. The jump fills 4 and 5
    // but none of the pages passed on the way, and no page 6, because 5 is the last number.
    EXPECT_THAT(filled, ElementsAre(0, 1, 4, 5));
    EXPECT_NEAR(loop->GetCenterObj().Position().x, LAYOUT_CENTER.x, 0.01);
}

}  // namespace
}  // namespace brisken
