/*
 * Checks that the first DebugManager alone holds the debug switch, and that debug objects and
 * gizmos follow it. A DebugObject reads the switch when it is added, whereas a gizmo follows it
 * from frame to frame.
 */
#include "devtools/DebugManager.h"

#include "devtools/DebugObject.h"
#include "devtools/GizmoManager.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

class DebugManagerTest : public EngineTest {
protected:
    Node AddManager(bool debug) {
        return Instantiate([debug](Node root) { root.Add<DebugManager>()->DEBUG = debug; });
    }
};

TEST_F(DebugManagerTest, TheFirstManagerDecidesWhichDebugObjectsStay) {
    AddManager(true);
    // It disagrees with the first on purpose; it is gone after one step.
    const Node second = AddManager(false);
    Step();
    EXPECT_FALSE(second);

    const Node early = Node::Create("Early").Add<DebugObject>()->node;
    DebugManager::Instance()->DebugOff();
    const Node late = Node::Create("Late").Add<DebugObject>()->node;
    EXPECT_TRUE(early.IsActive());
    EXPECT_FALSE(late.IsActive());
    EXPECT_EQ(late.LocalPosition().y, 2000);
}

TEST_F(DebugManagerTest, AGizmoShowsOnlyWhileTheSwitchIsOn) {
    AddManager(true);
    const auto gizmo = Node::Create("Marked").Add<GizmoManager>();
    gizmo->mType = GizmoManager::GizmoType::WIRE_CUBE;
    gizmo->mData = {.vec1 = {1, 0, 0}, .vec2 = {2, 4, 6}};
    Step();
    // The cube is centred on (1, 0, 0) and sized (2, 4, 6), so half the size added to the centre
    // gives (2, 2, 3).
    EXPECT_THAT(FindByType<MeshRenderer>()->WorldBounds().Max(), IsNear(Vec3(2, 2, 3), 0.05f));

    DebugManager::Instance()->DebugOff();
    Step();
    EXPECT_FALSE(FindByType<MeshRenderer>());
}

}  // namespace
}  // namespace brisken
