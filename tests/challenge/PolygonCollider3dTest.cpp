/*
 * Builds meshes from flat outlines and checks them by index count, by bounds and by what they stop
 * once physics runs. Two cases call Create by hand and read the mesh back; the wall case leaves
 * the build to the node's activation and then throws two bodies at it. The last case turns single
 * points and builds nothing.
 */
#include "challenge/PolygonCollider3d.h"

#include "ChallengeKitFixture.h"
#include "engine/physics/MeshCollider.h"

namespace brisken {
namespace {

using PolygonCollider3dTest = ChallengeKitTest;
using AXIS = PolygonCollider3d::AXIS;

TEST_F(PolygonCollider3dTest, TheOutlineGivesOneFaceTriangleFewerThanItHasCornersAndTooFewGiveNone) {
    struct Case {
        std::vector<Vec3> corners;
        size_t triangles;
    };
    // An outline of n corners is cut into n - 2 triangles, also where it is concave: the L with
    // six corners gives 4.
    const std::vector<Case> cases{
        {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 1},
        {{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, 4},
        {{{0, 0, 0}, {1, 0, 0}}, 0},
    };
    for (const Case& c : cases) {
        const Node plate = root.AddChild("plate");
        const auto polygon = plate.Add<PolygonCollider3d>();
        polygon->vertexPos = c.corners;
        // Without thickness only one face is built; a prism would add a second face and the sides
        // to the count.
        polygon->THICKNESS = 0;
        polygon->Create(false, false);
        if (c.triangles == 0) {
            EXPECT_FALSE(polygon->GetMesh());
            EXPECT_FALSE(plate.Get<MeshCollider>());
        } else {
            ASSERT_TRUE(polygon->GetMesh());
            EXPECT_EQ(polygon->GetMesh()->indices.size(), 3 * c.triangles);
            EXPECT_EQ(plate.Get<MeshCollider>()->mesh, polygon->GetMesh());
        }
    }
}

TEST_F(PolygonCollider3dTest, TwoMirroredBuildsGiveTheOutlineBackAndAPrismHasFacesAndSides) {
    const std::vector<Vec3> corners{{0, 0, 0.5f}, {2, 0, 0.5f}, {2, 1, 0.5f}, {1, 1, 0.5f}, {1, 2, 0.5f}, {0, 2, 0.5f}};
    const auto polygon = root.AddChild("wall").Add<PolygonCollider3d>();
    polygon->vertexPos = corners;
    // Create mirrors vertexPos itself, so x 2 becomes -2 and a second mirrored build turns it back
    // to 2.
    polygon->Create(true, false);
    EXPECT_EQ(polygon->vertexPos[1], Vec3(-2, 0, 0.5f));
    polygon->Create(true, false);
    EXPECT_EQ(polygon->vertexPos, corners);

    // Two faces of four triangles and six sides of two.
    EXPECT_EQ(polygon->GetMesh()->indices.size(), 3u * (2 * 4 + 6 * 2));
    const Bounds bounds = polygon->GetMesh()->GetBounds();
    EXPECT_THAT(bounds.size, IsNear(Vec3(2, 2, polygon->THICKNESS), 1e-5f));
    EXPECT_THAT(bounds.center, IsNear(Vec3(1, 1, 0.5f), 1e-5f));
}

TEST_F(PolygonCollider3dTest, APolygonWallStopsAShuttleAndAnEraser) {
    const Node wall = root.AddChild("wall", DESK + Vec3(0, 0, 0.5f));
    // Kept inactive until the outline and isCreateOnInit are set, since the activation below is
    // what builds the mesh.
    wall.SetActive(false);
    const auto polygon = wall.Add<PolygonCollider3d>();
    polygon->vertexPos = {{-1.5f, 0, 0}, {1.5f, 0, 0}, {1.5f, 0.5f, 0}, {0, 1.2f, 0}, {-1.5f, 0.5f, 0}};
    polygon->isCreateOnInit = true;
    wall.SetActive(true);
    ASSERT_TRUE(wall.Get<MeshCollider>());

    // Both bodies start 1 before the wall and within its outline; unstopped, they would reach it
    // after about 0.05 s and 0.25 s, well inside the second that is stepped.
    shuttle->node.SetPosition(DESK + Vec3(0.3f, 0.6f, -0.5f));
    shuttle->rigid->velocity = {0, 0, 20};
    const auto eraser = StageObj("eraser", {-0.8f, 0, -0.5f}, {0.2f, 0.1f, 0.3f});
    Release(eraser);
    eraser->Rigid()->velocity = {0, 0, 4};
    StepSeconds(1);
    EXPECT_LT(shuttle->node.Position().z, DESK.z + 0.5f);
    EXPECT_LT(eraser->node.Position().z, DESK.z + 0.5f);
}

TEST_F(PolygonCollider3dTest, PointsTurnInThePlaneAcrossEachAxis) {
    const Vec3 center{1, 1, 1};
    // A quarter turn takes +y to +z about X, +x to -z about Y and +x to -y about Z, while the
    // coordinate along the axis stays, such as the 5 below.
    EXPECT_THAT(PolygonCollider3d::PosRotation2D({1, 2, 1}, center, 90, AXIS::X), IsNear(Vec3(1, 1, 2), 1e-5f));
    EXPECT_THAT(PolygonCollider3d::PosRotation2D({2, 1, 1}, center, 90, AXIS::Y), IsNear(Vec3(1, 1, 0), 1e-5f));
    EXPECT_THAT(PolygonCollider3d::PosRotation2D({2, 1, 5}, center, 90, AXIS::Z), IsNear(Vec3(1, 0, 5), 1e-5f));
}

}  // namespace
}  // namespace brisken
