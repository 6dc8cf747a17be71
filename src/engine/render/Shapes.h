#pragma once

#include <vector>

#include "engine/render/Mesh.h"

// The mesh kit. Shapes are centred on the origin, and the round ones stand along y.
namespace brisken::shape {

Mesh Box(Vec3 size);
Mesh RoundedBox(Vec3 size, float radius, int cornerSteps = 2);
Mesh Sphere(float radius, int sides = 12);
Mesh Cylinder(float radius, float height, int sides = 12);
Mesh Cone(float bottomRadius, float topRadius, float height, int sides = 12);
Mesh Capsule(float radius, float height, int sides = 10);  // height from tip to tip
Mesh Torus(float radius, float tubeRadius, int sides = 20, int tubeSides = 6);

// Flat and facing up. The texture's top is at +z and repeats uvRepeat times.
Mesh Plane(Vec2 size, Vec2 uvRepeat = {1, 1});
Mesh Disc(float radius, int sides = 20);
// Flat in x and y, facing -z like a sprite.
Mesh Quad(Vec2 size, Vec2 uvRepeat = {1, 1});

// Turns a profile of (radius, y), listed from bottom to top, about y. Sharp bends stay creased.
Mesh Lathe(const std::vector<Vec2>& profile, int sides = 12);
// A simple polygon in x and y, wound either way, given a thickness along z.
Mesh Extrude(const std::vector<Vec2>& outline, float thickness, float bevel = 0);
// A round tube along a path. An open one is capped.
Mesh Tube(const std::vector<Vec3>& path, float radius, bool closed = false, int sides = 6);

// Outlines and paths to feed the three above.
std::vector<Vec2> Ellipse(Vec2 radii, int points = 20);
std::vector<Vec2> RoundedRect(Vec2 size, float radius, int cornerSteps = 3);
std::vector<Vec2> Star(int tips, float outerRadius, float innerRadius);
std::vector<Vec2> Smooth(const std::vector<Vec2>& points, int steps, bool closed);
std::vector<Vec3> Smooth(const std::vector<Vec3>& points, int steps, bool closed);
std::vector<Vec3> InPlaneXY(const std::vector<Vec2>& outline);

Vec2 OnCircle(float turns);  // anticlockwise from +x
bool IsAnticlockwise(const std::vector<Vec2>& polygon);
// Ear clipping: three corner indices for each triangle.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon);

}  // namespace brisken::shape
