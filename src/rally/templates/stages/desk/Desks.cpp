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

struct DeskKind {
    const char* texture;  // covers both tables
    uint32_t edge;
    float thickness, cornerRadius;
    Model (*frame)();  // of one table, open toward -z
};

void AddLegs(Model& frame, const Model& leg, float inset) {
    for (float x : BOTH_SIDES) {
        for (float z : BOTH_SIDES) frame.Put(leg, {x * (HALF.x / 2 - inset), 0, z * (HALF.y / 2 - inset)});
    }
}

Model Textbook(Paint cover) {
    Model book;
    book.Box({1.3f, 0.02f, 1.9f}, cover, {0, 0.13f, 0}).Box({0.04f, 0.14f, 1.9f}, cover, {-0.63f, 0, 0});
    book.Box({1.25f, 0.13f, 1.86f}, PAPER).Patch({0.75f, 0.24f}, 0xE8DCC8, {0.05f, 0.153f, -0.62f});
    return book.Patch({0.55f, 0.03f}, cover, {0.05f, 0.156f, -0.64f});
}

Model SchoolFrame() {
    constexpr float TRAY = SURFACE_HEIGHT - 0.95f;
    constexpr uint32_t ENAMEL = 0x66727E;
    Model frame;
    AddLegs(frame, Model().Post(0.11f, SURFACE_HEIGHT - 0.2f, STEEL).Post(0.15f, 0.35f, CHARCOAL), 0.25f);
    frame.Box({3.3f, 0.06f, 3.6f}, ENAMEL, {0, TRAY, -0.1f});
    for (float side : BOTH_SIDES) frame.Box({0.06f, 0.76f, 3.6f}, ENAMEL, {side * 1.62f, TRAY, -0.1f});
    frame.Put(Textbook(0x5888B8), {-0.65f, TRAY + 0.06f, -0.92f}, 4)
        .Put(Textbook(0xC87880), {-0.55f, TRAY + 0.22f, -0.8f}, -5);
    return frame.Put(Textbook(0x68A880), {0.85f, TRAY + 0.06f, -1.1f}, -6, 0.8f);
}

Model ScienceFrame() {
    Model frame;
    frame.Box({3.6f, SURFACE_HEIGHT - 0.8f, 3.7f}, 0xEFE6D0, {0, 0.5f, 0}).Box({3.3f, 0.5f, 3.4f}, CHARCOAL);
    for (float x : {-0.85f, 0.85f}) {
        for (float y : {1.f, 3.4f, 5.8f}) {
            frame.Box({1.55f, y > 5 ? 0.8f : 2.2f, 0.08f}, 0xA8D8CC, {x, y, -1.87f});
            frame.Box({0.6f, 0.08f, 0.14f}, STEEL, {x, y + 0.35f, -1.95f});
        }
    }
    return frame;
}

Model CraftFrame() {
    Model frame;
    AddLegs(frame, Model().Box({0.5f, SURFACE_HEIGHT - 0.3f, 0.5f}, 0xC48A50), 0.45f);
    return frame.Box({3.3f, 0.6f, 3.3f}, 0xB07844, {0, SURFACE_HEIGHT - 0.95f, 0})
        .Box({3.2f, 0.2f, 3.2f}, WOOD, {0, 1.6f, 0});
}

Model PingPongFrame() {
    Model frame;
    AddLegs(frame,
            Model().Box({0.2f, SURFACE_HEIGHT - 0.7f, 0.2f}, CHARCOAL, {0, 0.5f, 0}).Sphere(0.3f, RED, {0, 0.3f, 0}),
            0.55f);
    return frame.Box({3.7f, 0.3f, 3.7f}, CHARCOAL, {0, SURFACE_HEIGHT - 0.45f, 0})
        .Box({2.9f, 0.16f, 0.16f}, CHARCOAL, {0, 3, -1.45f});
}

// By DeskType.
constexpr DeskKind KINDS[] = {
    {"desk_school", 0xB47438, 0.2f, 0.2f, SchoolFrame},
    {"desk_science", 0x415C68, 0.3f, 0.1f, ScienceFrame},
    {"desk_craft", 0xA86C3C, 0.4f, 0.07f, CraftFrame},
    {"desk_pingpong", 0x1F5C9E, 0.16f, 0.05f, PingPongFrame},
};

void BuildDesk(Node root, const DeskKind& kind) {
    constexpr float BEVEL = 0.035f;
    Model table = kind.frame(), body, top;
    table.Add(shape::Extrude(shape::RoundedRect(HALF, kind.cornerRadius, 5), kind.thickness, BEVEL), kind.edge,
              {.at = {0, SURFACE_HEIGHT - kind.thickness / 2 - 0.004f, 0}, .turn = FACE_UP});
    for (float side : BOTH_SIDES) {
        const float z = side * HALF.y / 2;
        body.Put(table, {0, 0, z}, side > 0 ? 180 : 0);
        top.Cutout(shape::RoundedRect(HALF - 2 * BEVEL, kind.cornerRadius - BEVEL, 5), WHITE, {0, SURFACE_HEIGHT, z},
                   FACE_UP);
    }
    for (auto& vertex : top.vertices)
        vertex.uv = Vec2(vertex.position.x / HALF.x, vertex.position.z / (2 * HALF.y)) + 0.5f;

    AddMesh(root, Share(std::move(top)), {.texture = kind.texture, .lit = false})->renderQueue = DESK_TOP;
    AddMesh(root, Share(std::move(body)), {.outline = 0.016f});

    const Model shadow =
        Model().Cutout(shape::RoundedRect({5.2f, 9}, 1), Color::Hex(0x402848, 0.22f), {0.5f, 0.1f, 0.3f}, FACE_UP);
    AddMesh(root, Share(shadow), {.lit = false, .blend = Blend::Alpha})->renderQueue = GROUND_SHADE;
}

}  // namespace

void RegisterDesks() {
    for (size_t no = 0; no < std::size(KINDS); ++no) {
        Templates::Register(ResourceName::DESK + std::to_string(no), [no](Node root) { BuildDesk(root, KINDS[no]); });
    }
}

}  // namespace brisken::stages
