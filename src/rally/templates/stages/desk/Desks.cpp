/*
 * Builds the desks and registers them as templates named by their index in KINDS. A row there
 * pairs the look of a top with a function that models what stands beneath it. BuildDesk takes that
 * frame, adds two copies of one slab, and keeps the textured surface in a mesh apart from the
 * painted rim and legs. A frame is built to suit the thickness in its row, so the two must change
 * together.
 */
#include "data/ResourceName.h"
#include "engine/scene/Templates.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/DeskTemplates.h"
#include "rally/templates/stages/kit/Scenery.h"

namespace brisken::stages {
namespace {

using geometry::SURFACE_HEIGHT;

// Every desk is two like tables pushed together under the net.
constexpr Vec2 HALF{geometry::DESK_HALF_SIZE.x, geometry::DESK_HALF_SIZE.z};
constexpr float BEVEL = 0.035f;
// HALF is the whole of one table, so the pair runs from -HALF.y to HALF.y in depth and from
// -HALF.x / 2 to HALF.x / 2 across.
constexpr float FRONT = -HALF.y;

struct DeskKind {
    const char* texture;  // covers both tables
    uint32_t edge;
    float thickness, cornerRadius;
    // What the tops hide is left out: in software, hidden pixels are not free, and here they are half the screen.
    Model (*frame)();
};

// Four legs serve the pair, at its outer corners; none stand where the tables meet.
Model Legs(const Model& leg, float inset) {
    Model legs;
    for (float x : BOTH_SIDES) {
        for (float z : {FRONT + inset, -FRONT - inset}) legs.Put(leg, {x * (HALF.x / 2 - inset), 0, z});
    }
    return legs;
}

Model Textbook(Paint cover) {
    Model book;
    book.Box({1.3f, 0.15f, 0.8f}, cover).Panel({1.24f, 0.1f}, PAPER, {0.03f, 0.025f, -0.402f});
    return book.Patch({0.75f, 0.2f}, 0xE8DCC8, {0.05f, 0.153f, -0.15f})
        .Patch({0.55f, 0.03f}, cover, {0.05f, 0.156f, -0.16f});
}

Model SchoolFrame() {
    constexpr Vec3 TRAY{0, SURFACE_HEIGHT - 0.95f, FRONT + 0.65f};
    constexpr uint32_t ENAMEL = 0x66727E;
    Model frame = Legs(Model().Post(0.11f, SURFACE_HEIGHT - 0.2f, STEEL).Post(0.15f, 0.35f, CHARCOAL), 0.25f);
    frame.Put(Textbook(0xC87880), TRAY + Vec3(-0.55f, 0.15f, -0.1f), -5)
        .Put(Textbook(0x5888B8), TRAY + Vec3(-0.65f, 0, -0.25f), 4);
    frame.Put(Textbook(0x68A880), TRAY + Vec3(0.85f, 0, -0.2f), -6, 0.85f).Patch({3.3f, 1.1f}, ENAMEL, TRAY);
    // At 0.76 high these end 0.01 inside the top, whose underside is 0.2 below SURFACE_HEIGHT.
    for (float side : BOTH_SIDES) frame.Box({0.06f, 0.76f, 1.1f}, ENAMEL, TRAY + Vec3(side * 1.62f, 0, 0));
    return frame.Box({3.3f, 0.07f, 0.05f}, ENAMEL, TRAY - Vec3(0, 0.06f, 0.55f));
}

Model ScienceFrame() {
    constexpr Vec2 FACE{3.6f, SURFACE_HEIGHT - 0.3f};
    constexpr float Z = FRONT + 0.15f;
    constexpr uint32_t CARCASS = 0xD8D0BC, DRAWER = 0x90BCB4;
    Model frame;
    for (float side : BOTH_SIDES) {
        for (float y : {1.f, 3.4f, 5.8f}) {
            frame.Box({0.6f, 0.08f, 0.12f}, STEEL, {side * 0.85f, y + 0.35f, Z - 0.06f});
            frame.Panel({1.55f, y > 5 ? 0.8f : 2.2f}, DRAWER, {side * 0.85f, y, Z - 0.01f});
        }
        // Z is negative, so -2 * Z is the depth of the cabinet from front to back; the turn faces
        // the sides outward.
        frame.Panel({-2 * Z, FACE.y}, CARCASS, {side * FACE.x / 2, 0, 0}, {0, -side * 90, 0});
    }
    return frame.Panel(FACE, CARCASS, {0, 0, Z});
}

Model CraftFrame() {
    constexpr Vec3 APRON{0, SURFACE_HEIGHT - 1.05f, FRONT + 0.3f};
    return Legs(Model().Box({0.5f, SURFACE_HEIGHT - 0.4f, 0.5f}, 0xB47C48), 0.45f)
        .Box({2.6f, 0.65f, 0.1f}, 0x98643C, APRON)
        .Sphere(0.09f, YELLOW, APRON + Vec3(0, 0.2f, -0.12f));
}

Model PingPongFrame() {
    const Model leg =
        Model().Box({0.2f, SURFACE_HEIGHT - 0.7f, 0.2f}, CHARCOAL, {0, 0.5f, 0}).Sphere(0.3f, RED, {0, 0.3f, 0});
    return Legs(leg, 0.55f)
        .Box({3.7f, 0.3f, 0.1f}, CHARCOAL, {0, SURFACE_HEIGHT - 0.45f, FRONT + 0.2f})
        .Box({2.9f, 0.16f, 0.16f}, CHARCOAL, {0, 5, FRONT + 0.55f});
}

// By DeskType.
constexpr DeskKind KINDS[] = {
    {"desk_school", 0xB47438, 0.2f, 0.2f, SchoolFrame},
    {"desk_science", 0x415C68, 0.3f, 0.1f, ScienceFrame},
    {"desk_craft", 0xA86C3C, 0.4f, 0.07f, CraftFrame},
    {"desk_pingpong", 0x1F5C9E, 0.16f, 0.05f, PingPongFrame},
};

void BuildDesk(Node root, const DeskKind& kind) {
    const Mesh slab = shape::Extrude(shape::RoundedRect(HALF, kind.cornerRadius, 5), kind.thickness, BEVEL);
    // Both parts copy the slab's vertices whole, so that its indices still fit them.
    Mesh rim{slab.vertices}, face{slab.vertices};
    for (size_t i = 0; i < slab.indices.size(); i += 3) {
        const float facing = slab.vertices[slab.indices[i]].normal.z;
        // FACE_UP turns -z upward, so a normal of +1 marks the underside, which is dropped; bevel
        // and edge normals lie in between and go to the rim.
        if (facing == 1) continue;
        auto& indices = facing == -1 ? face.indices : rim.indices;
        indices.insert(indices.end(), &slab.indices[i], &slab.indices[i] + 3);
    }

    Mesh body = kind.frame(), top;
    for (float side : BOTH_SIDES) {
        // The slab is centred on its thickness: one of 0.3 sits 0.15 down, which brings its
        // surface to SURFACE_HEIGHT.
        const Placement place{.at = {0, SURFACE_HEIGHT - kind.thickness / 2, side * HALF.y / 2}, .turn = FACE_UP};
        body.Add(rim, kind.edge, place);
        top.Merge(face, place);
    }
    // Worked out after placing, so that one picture runs on across both tables: x of -HALF.x / 2
    // gives 0, and HALF.x / 2 gives 1.
    for (auto& vertex : top.vertices)
        vertex.uv = Vec2(vertex.position.x / HALF.x, vertex.position.z / (2 * HALF.y)) + 0.5f;

    AddMesh(root, Share(std::move(top)), {.texture = kind.texture, .lit = false})->renderQueue = DESK_TOP;
    AddMesh(root, Share(std::move(body)), {.outline = 0.016f});
}

}  // namespace

void RegisterDesks() {
    for (size_t no = 0; no < std::size(KINDS); ++no) {
        Templates::Register(ResourceName::DESK + std::to_string(no), [no](Node root) { BuildDesk(root, KINDS[no]); });
    }
}

}  // namespace brisken::stages
