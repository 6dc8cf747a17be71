/*
 * Models small things for the desk, such as pencils, erasers and rulers, and gives the material
 * that nets and props draw them with.
 */
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::stages {

Material StationeryMaterial() {
    return {.outline = 0.009f};
}

// length includes the 0.16 point, so it must be greater than that. Wood and lead form one straight
// cone: 0.048 * 0.06 / 0.16 is the 0.018 where they meet.
Model Pencil(float length, Paint body, Paint lead) {
    constexpr float RADIUS = 0.048f, POINT = 0.16f, LEAD = 0.06f;
    return Model{.sides = 6}
        .Post(RADIUS, length - POINT, body)
        .Lathe({{RADIUS, length - POINT}, {0.018f, length - LEAD}}, 0xFBE0B4)
        .Lathe({{0.018f, length - LEAD}, {0, length}}, lead);
}

Model Marker(float length, Paint ink) {
    const float barrel = 0.68f * length;
    return Model()
        .Post(0.05f, 0.1f * length, ink)
        .Post(0.056f, barrel - 0.1f * length, PAPER, {0, 0.1f * length, 0})
        .Post(0.058f, 0.25f * length, ink, {0, 0.25f * length, 0})
        .Cone(0.066f, 0.054f, length - barrel, ink, {0, barrel, 0});
}

// FACE_UP sends the height along +z, so half of it is taken off to centre the model; half the
// depth lifts it onto the ground.
Model Lying(const Model& upright) {
    const Vec3 size = upright.GetBounds().size;
    Model lying;
    lying.Merge(upright, {.at = {0, size.z / 2, -size.y / 2}, .turn = FACE_UP});
    return lying;
}

Model Eraser(Paint sleeve) {
    return Model()
        .SoftBox({0.22f, 0.11f, 0.4f}, 0.035f, WHITE)
        .Box({0.235f, 0.12f, 0.26f}, sleeve, {0, 0, 0.075f})
        .Patch({0.07f, 0.26f}, PAPER, {0, 0.122f, 0.075f});
}

Model Ruler(Vec2 size, Paint plastic) {
    constexpr float THICKNESS = 0.02f, STEP = 0.08f;
    Model ruler;
    ruler.Box({size.x, THICKNESS, size.y}, plastic);
    for (int i = 1; i * STEP < size.y - STEP / 2; ++i) {
        const float tick = size.x * (i % 5 == 0 ? 0.6f : 0.32f);
        // Lines the marks up on one edge: a width of 0.1 gives a long mark of 0.06 centred at
        // -0.02, from -0.05 to 0.01.
        ruler.Patch({tick, 0.014f}, INK, {(tick - size.x) / 2, THICKNESS + 0.002f, i * STEP - size.y / 2});
    }
    return ruler;
}

}  // namespace brisken::stages
