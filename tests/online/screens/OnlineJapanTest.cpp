/*
 * Drives the lobby's map through the shared lobby fixture and measures what is drawn: the markers,
 * the cursor, the four lines that follow it and the zoom. The tests set a goal or a cursor
 * position on the map, step frames, then read node positions and scales back. Those that need
 * motion open the lobby first, since the fixture's set-up alone stops short of that.
 */
#include <cmath>

#include "OnlineLobbyFixture.h"
#include "engine/ui/Sprite.h"
#include "online/screens/OnlineJapan.h"
#include "online/screens/OnlineJapanLine.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

using OnlineJapanTest = OnlineLobbyTest;

TEST_F(OnlineJapanTest, TheMapHasAMarkerForEveryPrefectureAndAbroadWithinItsEdges) {
    const OnlineJapan& japan = *main->japan;
    // Indices run from 0 to 47; index 47 stands for abroad, whose goals are in the other list.
    ASSERT_EQ(japan.addressObject.size(), 48u);
    EXPECT_FALSE(japan.addressOtherObject.empty());
    for (const auto* list : {&japan.addressObject, &japan.addressOtherObject}) {
        for (const Node& marker : *list) {
            EXPECT_LE(std::abs(marker.LocalPosition().x), OnlineJapanLine::HALF_WIDTH);
            EXPECT_LE(std::abs(marker.LocalPosition().y), OnlineJapanLine::HALF_HEIGHT);
        }
    }
}

TEST_F(OnlineJapanTest, TheCursorTravelsInAnLToItsGoalAndStopsWithinFourUnits) {
    OpenLobby();
    OnlineJapan& japan = *main->japan;
    struct Case {
        int address;
        int aimed;  // -1: one of the goals abroad
    };
    // Addresses outside 0 to 47 fall back to 0, as 48 and -5 show. 46 is the last that aims at its
    // own marker, and 47 is kept as it is but goes to a goal abroad.
    for (const Case c : {Case{12, 12}, Case{48, 0}, Case{-5, 0}, Case{46, 46}, Case{47, -1}}) {
        japan.SetAddress(c.address);
        EXPECT_EQ(japan.address, c.aimed < 0 ? 47 : c.aimed);
        int turns = 0;  // frames that move along both axes: the corner, where one leg hands over to the other
        Vec3 last = japan.target.LocalPosition();
        // The frame limit makes a cursor that never arrives fail the assertion below instead of
        // hanging the test.
        for (int frame = 0; frame < 600 && (japan.MoveXFlg || japan.MoveYFlg); ++frame) {
            Step();
            const Vec3 now = japan.target.LocalPosition();
            // A diagonal path would change both coordinates on nearly every frame, so a count of
            // at most one proves the L shape.
            if (now.x != last.x && now.y != last.y) ++turns;
            last = now;
        }
        EXPECT_LE(turns, 1);
        ASSERT_FALSE(japan.MoveXFlg || japan.MoveYFlg);
        // Any goal abroad is accepted, because the test cannot know which one was picked.
        const auto& goals = c.aimed < 0 ? japan.addressOtherObject : std::vector<Node>{japan.addressObject[c.aimed]};
        const bool near = std::ranges::any_of(goals, [&](const Node& goal) {
            return std::abs(goal.LocalPosition().x - last.x) <= 4 && std::abs(goal.LocalPosition().y - last.y) <= 4;
        });
        EXPECT_TRUE(near) << c.address;
    }
}

TEST_F(OnlineJapanTest, InRandomModeTheCursorTakesANewGoalAtTheLatestEveryThreeSeconds) {
    OpenLobby();
    OnlineJapan& japan = *main->japan;
    japan.randomMode = true;
    Vec2 goal = japan.addressPos;
    int changes = 0;
    for (int second = 0; second < 12; ++second) {
        StepSeconds(1);
        // Sampling once a second counts several changes within one second as one, so the total can
        // only be too low.
        if (japan.addressPos != goal) ++changes;
        goal = japan.addressPos;
    }
    // 12 seconds at no more than 3 seconds a goal give at least 12 / 3 = 4 changes.
    EXPECT_GE(changes, 4);
    japan.DefaultPos();
    Step();
    EXPECT_FALSE(japan.randomMode);
    EXPECT_EQ(japan.target.LocalPosition().x, -170);
}

// Each line reaches from its edge to the cursor, and vanishes when the cursor stands on its edge.
TEST_F(OnlineJapanTest, TheLinesReachFromTheirEdgesToTheCursor) {
    OpenLobby();
    struct Case {
        Vec3 cursor;
        float up, bottom, left, right;
    };
    // A line's scale is the distance from its edge to the cursor over half the map's size. With y
    // = -122.5 the upper line gets (245 + 122.5) / 245 = 1.5 and the bottom one 0.5. In the last
    // case the cursor is outside the map: the near lines stop at 0 instead of turning negative,
    // while the far ones grow past 2.
    const Case cases[] = {
        {{0, 0, 0}, 1, 1, 1, 1},
        {{0, 245, 0}, 0, 2, 1, 1},
        {{-295, -122.5f, 0}, 1.5f, 0.5f, 0, 2},
        {{400, 300, 0}, 0, 300.f / 245 + 1, 400.f / 295 + 1, 0},
    };
    const auto lines = main->japanFrame.GetAllInChildren<OnlineJapanLine>();
    ASSERT_EQ(lines.size(), 4u);
    for (const Case& c : cases) {
        main->japan->targetPos = c.cursor;
        Step(2);
        for (const auto& line : lines) {
            using enum OnlineJapanLine::STATE_TYPE;
            const float expected = line->StateType == UP       ? c.up
                                   : line->StateType == BOTTOM ? c.bottom
                                   : line->StateType == LEFT   ? c.left
                                                               : c.right;
            EXPECT_NEAR(line->obj.LocalScale().x, expected, 1e-4f);
            // Length is on the local x scale for all four lines, but the coordinate shared with
            // the cursor is x for the upper and bottom lines and y for the side ones.
            const bool vertical = line->StateType == UP || line->StateType == BOTTOM;
            EXPECT_FLOAT_EQ(vertical ? line->obj.LocalPosition().x : line->obj.LocalPosition().y,
                            vertical ? c.cursor.x : c.cursor.y);
        }
    }
}

// The zoom moves the picture's pivot under the cursor, so the picture grows about the cursor without moving.
TEST_F(OnlineJapanTest, TheZoomGrowsTheMapAboutTheCursor) {
    OpenLobby();
    OnlineJapan& japan = *main->japan;
    japan.targetPos = {120, 80, japan.targetPos.z};
    Step(2);
    const Sprite& picture = *japan.japan;
    // Where a point of the picture, in fractions of its size, is drawn.
    const auto drawn = [&](Vec2 fraction) {
        // Offsets count from the pivot, so a new pivot alone would shift every drawn point; the
        // node has to move by the same amount to hold the picture still.
        const Vec2 offset = (fraction - picture.pivot) * picture.Size();
        return picture.node.ToWorld({offset.x, offset.y, 0});
    };
    const Vec2 spot{0.2f, 0.7f};
    const Vec3 before = drawn(spot);
    japan.Zoom();
    EXPECT_THAT(drawn(spot), IsNear(before, 1e-3f));
    // Read after the zoom has moved the pivot, so this is the fraction of the picture that must
    // stay under the cursor while the scale grows to 5.
    const Vec2 underCursor = picture.pivot;
    StepSeconds(2.2f);
    EXPECT_NEAR(picture.node.LocalScale().x, 5, 1e-4f);
    const Vec3 cursor = japan.target.Position();
    EXPECT_NEAR(drawn(underCursor).x, cursor.x, 0.5f);
    EXPECT_NEAR(drawn(underCursor).y, cursor.y, 0.5f);
}

}  // namespace
}  // namespace brisken
