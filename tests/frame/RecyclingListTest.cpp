/*
 * Checks a list that shows a hundred items with a handful of rows. The setup object sits on the
 * content node, sets the content height when the list calls it and records which indices it is
 * asked to fill. The tests move the content directly or by scripted fingers, step the engine so
 * that rows take new indices, and compare positions. Content y grows as the list scrolls towards
 * later items.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/ui/Mask.h"
#include "frame/FrameTest.h"
#include "frame/scroll/RecyclingList.h"
#include "frame/scroll/ScrollManager.h"

namespace brisken {
namespace {

constexpr int ITEM_COUNT = 100;
constexpr float ITEM_SIZE = 80;

// Holds ITEM_COUNT items and notes what the list asks of it.
class CountingSetup : public RecyclingListSetup {
public:
    Ref<RecyclingList> list;
    int setups = 0;
    std::vector<int> updated;

    void OnPostSetupItems() override {
        ++setups;
        // Subscribes the object's own method, which feeds the record that the tests read.
        list->onUpdateItem.Add({this, &CountingSetup::OnUpdateItem});
        list->SetContentHeight(ITEM_COUNT * ITEM_SIZE);
    }
    void OnUpdateItem(int index, Node row) override {
        updated.push_back(index);
        // Rows can be given indices outside the items, and hiding them is up to this method.
        row.SetActive(index >= 0 && index < ITEM_COUNT);
    }
};

class RecyclingListTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        list = kit::ScrollList(page, {.at = {0, 0}, .size = {600, 300}, .itemSize = ITEM_SIZE, .row = [](Node root) {
                                          root.AddChild("Plate");
                                      }});
        setup = list->content.Add<CountingSetup>();
        // Must be set before the first step, as the setup callback goes through this reference.
        setup->list = list;
        Step();
    }

    ScrollManager& Scroll() const { return *list->scrollView; }
    float ContentY() const { return list->content.LocalPosition().y; }
    float Top() const { return page.Position().y + 150; }  // the view's top edge in the layout

    // Each live row, by index, stands where its index puts it.
    std::map<int, float> RowsByIndex() const {
        // Keyed by index, so two rows that claimed the same one would merge and the list of
        // indices would come out short.
        std::map<int, float> rows;
        for (const Node& row : list->Rows()) rows[list->IndexOf(row)] = row.LocalPosition().y;
        return rows;
    }

    Ref<RecyclingList> list;
    Ref<CountingSetup> setup;
};

TEST_F(RecyclingListTest, AFewRowsTakeTheIndicesThatScrollIntoView) {
    EXPECT_EQ(setup->setups, 1);
    ASSERT_EQ(list->Rows().size(), 6u) << "a view of 300 shows parts of five rows of 80";
    std::vector<int> first = setup->updated;
    // The order in which rows are filled is not part of the check.
    std::ranges::sort(first);
    EXPECT_EQ(first, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(RowsByIndex().at(2), -(2.5f * ITEM_SIZE));

    setup->updated.clear();
    // Ten rows further is 800, so row 10 now touches the top of the view and its middle lies at
    // -840 in the content.
    Scroll().SetScrollObjPos({0, ContentY() + 10 * ITEM_SIZE, 0});
    Step();
    std::vector<int> after;
    for (const auto& [index, y] : RowsByIndex()) {
        after.push_back(index);
        EXPECT_EQ(y, -(ITEM_SIZE * (static_cast<float>(index) + 0.5f))) << index;
    }
    EXPECT_EQ(after, (std::vector<int>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(setup->updated.size(), 6u);

    setup->updated.clear();
    Step(5);
    EXPECT_TRUE(setup->updated.empty()) << "a row that keeps its index is not filled again";
    list->RefreshItems();
    EXPECT_EQ(setup->updated.size(), 6u);
    EXPECT_EQ(setup->setups, 1);
}

TEST_F(RecyclingListTest, TheRangeEndsWhereTheLastRowMeetsTheViewsBottom) {
    const float start = ContentY();
    Scroll().SetScrollObjPos({0, start + 1e6f, 0});
    // The far request is cut to the end of the range: 100 * 80 - 300 = 7700 beyond the start.
    EXPECT_EQ(ContentY(), start + ITEM_COUNT * ITEM_SIZE - 300);
    Step();
    EXPECT_TRUE(RowsByIndex().contains(ITEM_COUNT - 1));
    EXPECT_GE(RowsByIndex().rbegin()->first, ITEM_COUNT) << "beyond the end, for the setup to hide";

    list->SetContentHeight(100);
    EXPECT_EQ(list->GetContentHeight(), 100);
    Scroll().SetScrollObjPos({0, start + 500, 0});
    EXPECT_EQ(ContentY(), start) << "content shorter than the view does not scroll";
}

TEST_F(RecyclingListTest, AnElasticEndGivesWayLessThanTheFingerAndSpringsBack) {
    const float start = ContentY();
    const std::string down = fmt::format("down 0 375 {}", Top() - 100);
    // The finger stays down through the wait, so the pull is measured before anything can spring
    // back.
    Play(down + "\nwait 0.1\n" + fmt::format("move 0 375 {}", Top() - 400) + "\nwait 0.5");
    // Pulling down lowers the content below its start, hence start minus the present position.
    const float pulled = start - ContentY();
    EXPECT_GT(pulled, 20) << "it gives way beyond its start";
    EXPECT_LT(pulled, 240) << "but less than the finger's 300";
    Play("up 0\nwait 1.5");
    EXPECT_NEAR(ContentY(), start, 1);

    Scroll().SetContentPosition({0, start - 150, 0});
    EXPECT_EQ(ContentY(), start - 150) << "a content position is set as it stands";
    StepSeconds(1.5f);
    EXPECT_NEAR(ContentY(), start, 1) << "and springs back into the range";
}

TEST_F(RecyclingListTest, AFlickCoastsByTheDecelerationRateAndStopHaltsIt) {
    // Returns how far the content moved under the finger and how far it coasted in the half second
    // after release.
    const auto flick = [&] {
        Scroll().SetContentPosition({0, list->content.LocalPosition().y, 0});
        const float from = ContentY();
        Play(fmt::format("drag 375 {} 375 {} 5", Top() - 250, Top() - 100));
        const float released = ContentY();
        StepSeconds(0.5f);
        return std::pair(released - from, ContentY() - released);
    };
    // Starts well inside the range of 7700, so that neither end cuts a coast short.
    Scroll().SetContentPosition({0, ContentY() + 2000, 0});
    const auto [draggedSlow, coastSlow] = flick();
    Scroll().decelerationRate = 0.001f;
    const auto [draggedFast, coastFast] = flick();
    EXPECT_GT(draggedSlow, 0);
    EXPECT_GT(coastSlow, 2 * coastFast) << "a lower rate stops sooner";

    Scroll().decelerationRate = 0.5f;
    // The short wait lets the coast begin, so the stop has some movement to halt.
    Play(fmt::format("drag 375 {} 375 {} 5\nwait 0.05", Top() - 250, Top() - 100));
    Scroll().StopMovement();
    const float stopped = ContentY();
    StepSeconds(0.5f);
    EXPECT_EQ(ContentY(), stopped);
}

TEST_F(RecyclingListTest, TheKitsListIsClippedToItsView) {
    const Ref<Mask> mask = list->node.Get<Mask>();
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->size, Vec2(600, 300));
    // Half of the view's height of 300, measured from its centre.
    EXPECT_EQ(list->content.LocalPosition().y, 150) << "the content starts at the view's top";
}

}  // namespace
}  // namespace brisken
