#pragma once

#include "challenge/templates/stages/Area1Kit.h"
#include "rally/Geometry.h"

// The last area's recipes, over the general kit of the second area: its stages, and the figures and props that only
// they use. Positions are in the field, whose origin is on the floor under the net.
namespace brisken::area4 {

inline constexpr int AREA_NO = 4;

// A point on the desk top, `lift` above it.
constexpr Vec3 OnDesk(float x, float z, float lift = 0) {
    return {x, geometry::SURFACE_HEIGHT + lift, z};
}

// The stages, easiest first, each under "Stage/Area4/<name>".
void BuildJustHundred(Node root);
void BuildEdgeBottles(Node root);
void BuildSpongeTray(Node root);
void BuildShelfCans(Node root);
void BuildPopUpMoles(Node root);
void BuildPrincessRescue(Node root);

// Standing on their origin and facing -z, as every model does.
stages::Model Princess();
stages::Model Zombie();
// A pen case standing on one end, its open sides toward +z and -x: laid over toward +z it is a hood open toward -x.
struct PenCaseSize {
    float length, width, depth, wall;  // along y, z and x as it stands
};
inline constexpr PenCaseSize PEN_CASE{1.1f, 0.42f, 0.45f, 0.04f};
stages::Model PenCase();

}  // namespace brisken::area4
