#pragma once

#include <functional>

#include "engine/render/Shapes.h"
#include "rally/templates/rackets/Outlines.h"

namespace brisken::rackets {

// A racket is drawn the way a list shows it: upright on the origin, facing the viewer at -z, about 110 tall.
// Angles turn a part anticlockwise about its own place.
class Sketch {
public:
    using Path = std::vector<At>;

    const Mesh& GetMesh() const { return mesh; }

    // Solids, which get an ink outline.
    void Solid(const Mesh& shape, Paint paint, const Placement& placement = {});
    void Slab(const Outline& outline, float thickness, Paint paint, At at = {}, float angle = 0);
    void Plate(const Outline& outline, float thickness, Paint paint, At at = {}, float angle = 0);  // square-edged
    void Block(At at, Vec3 size, Paint paint, float cornerRadius = 2, float angle = 0);
    void Ball(At at, Vec3 radii, Paint paint, float angle = 0);
    void Bead(At at, float radius, Paint paint);
    void Rod(At from, At to, float radius, Paint paint);        // with round ends
    void Wire(const Path& through, float radius, Paint paint);  // curves through the points
    void Hoop(const Outline& outline, float radius, Paint paint, At at = {}, float depth = 1);
    // Round the upright axis. A profile is (radius, height), from the bottom up.
    void Turn(const Outline& profile, Paint paint, float depth = 1);
    void Band(float bottom, float top, float radius, Paint paint);
    // The same turned about the line of sight, with height towards the viewer.
    void Dish(const Outline& profile, Paint paint, At at, Vec2 stretch = {1, 1});
    // Paints each triangle by where its middle lies.
    void Pattern(const Mesh& shape, const std::function<Paint(Vec3)>& paintAt, const Placement& placement = {});

    // Marks on a surface, with no outline.
    void Patch(const Outline& outline, Paint paint, At at = {}, float angle = 0);
    void Dot(At at, float radius, Paint paint);
    void Bar(At at, Vec2 size, Paint paint, float angle = 0);
    void Thread(const Path& points, float radius, Paint paint);
    // Fills an outline with a grid of threads.
    void Strings(const Outline& outline, Paint paint, float spacing = 6.5f, float radius = 0.5f);

    // These show the design's print, or the part of it given in fractions, multiplied by the paint.
    static constexpr Rect WHOLE_PRINT{0, 0, 1, 1};
    void Print(const Outline& outline, At at, Paint paint = colors::WHITE, Rect part = WHOLE_PRINT);
    void PrintedSolid(const Mesh& shape, const Placement& placement, Rect part = WHOLE_PRINT);
    void Label(float bottom, float top, float radius, Paint paint = colors::WHITE);  // once in front, once behind

    void Add(const Sketch& part, const Placement& placement = {});
    void AddBothSides(const Sketch& front);
    void AddBothHalves(const Sketch& right, At at = {});
    // For a thing that is drawn lying, centred on the origin: its right end becomes the grip.
    void AddSideways(const Sketch& lying, float length);

private:
    void AddPrinted(Mesh shape, Paint paint, const Placement& placement, Rect part);

    Mesh mesh;
};

}  // namespace brisken::rackets
