// Paper spectators on stacks of books. They stand off both far corners, so the shuttle seldom flies in front of them.
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Sprite.h"
#include "match/AudienceManager.h"
#include "match/templates/Builders.h"
#include "rally/Geometry.h"
#include "rally/scenery/SingleOnlyStageObject.h"

namespace brisken::match_templates {
namespace {

// AddAudience multiplies x by the side, so this one position serves both stands.
constexpr Vec3 STAND_AT{3.3f, geometry::SURFACE_HEIGHT - 0.3f, 5.9f};  // the middle of the right table's top
constexpr float STAND_YAW = 16;
constexpr Vec3 TABLE{2.7f, 0.14f, 1.6f};
constexpr float BOOK_HEIGHT = 0.24f;
constexpr float FRONT_ROW_Z = -0.42f, BACK_ROW_Z = 0.36f;
constexpr Vec2 FIGURE{0.68f, 0.94f};

// `level` is the number of books underneath. The centre is at (level + 0.5) * 0.24, so a book at
// level 2 fills 0.48 to 0.72. The pages are 0.16 high between boards centred at -0.1 and 0.1, and
// stop 0.04 short of the covers at each edge.
void AddBook(Mesh& mesh, Paint cover, float width, int level, float z, float yaw) {
    constexpr float DEPTH = 0.68f, BOARD = 0.04f;
    Mesh book;
    book.Add(shape::Box({width - 0.08f, BOOK_HEIGHT - 2 * BOARD, DEPTH - 0.08f}), 0xFFF8EA, {.outlined = false});
    for (float side : {-1.f, 1.f}) {
        book.Add(shape::Box({width, BOARD, DEPTH}), cover, {.at = {0, side * (BOOK_HEIGHT - BOARD) / 2, 0}});
    }
    mesh.Merge(book, {.at = {0, (level + 0.5f) * BOOK_HEIGHT, z}, .turn = {0, yaw, 0}});
}

// The origin is the middle of the table's top: books go up from y 0, the table and its legs go
// down. One book in front and three at the back must match the counts that AddAudience passes to
// AddRow, or the figures float or sink.
Mesh BuildStand() {
    Mesh stand;
    AddBook(stand, 0x2E9BF0, 2.4f, 0, FRONT_ROW_Z, 2);
    AddBook(stand, 0xF0465A, 2.5f, 0, BACK_ROW_Z, -2);
    AddBook(stand, 0x3DBE6C, 2.4f, 1, BACK_ROW_Z, 3);
    AddBook(stand, 0xFFD22E, 2.45f, 2, BACK_ROW_Z, -1);
    stand.Add(shape::RoundedBox(TABLE, 0.06f), 0xD9A566, {.at = {0, -TABLE.y / 2, 0}});
    for (float x : {-1.15f, 1.15f}) {
        for (float z : {-0.6f, 0.6f}) {
            stand.Add(shape::Cylinder(0.07f, STAND_AT.y, 8), 0xB9C4CE, {.at = {x, -STAND_AT.y / 2 - TABLE.y, z}});
        }
    }
    return stand;
}

Node AddRow(Node stand, int count, int books, float z) {
    constexpr float PITCH = 0.6f;
    const Node row = stand.AddChild("Row", {0, books * BOOK_HEIGHT, z});
    for (int seat = 0; seat < count; ++seat) {
        // Seats are centred on x 0: three fall at -0.6, 0 and 0.6, four at -0.9, -0.3, 0.3 and
        // 0.9. Figures 0.68 wide overlap at this pitch, so odd seats stand 0.04 off in z to keep
        // neighbours out of one plane.
        const At at{PITCH * (seat - (count - 1) / 2.f), 0, 0.04f * (seat % 2)};
        AddSprite(row, "audience_0", {.at = at, .size = FIGURE, .pivot = pivots::BOTTOM});
    }
    return row;
}

}  // namespace

void AddAudience(Node slotRoot) {
    const auto crowd = slotRoot.AddChild("Audience").Add<AudienceManager>();
    crowd->node.SetLayer(Layer::World);
    crowd->node.SetPosition(geometry::FIELD_ORIGIN);
    for (float side : {-1.f, 1.f}) {
        const Node stand = crowd->node.AddChild("Stand", STAND_AT * Vec3(side, 1, 1));
        stand.SetLocalEuler({0, side * STAND_YAW, 0});
        // From above, only its legs would show.
        AddMesh(stand, CachedMesh("AudienceStand", BuildStand), {.outline = 0.015f})->node.Add<SingleOnlyStageObject>();
        // The list ends up as left front, left back, right front, right back, because the loop
        // starts with side -1.
        crowd->AudienceObj.push_back(AddRow(stand, 3, 1, FRONT_ROW_Z));
        crowd->AudienceObj.push_back(AddRow(stand, 4, 3, BACK_ROW_Z));
    }
}

}  // namespace brisken::match_templates
