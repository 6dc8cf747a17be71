#pragma once

#include "engine/core/Math.h"

// The desk that match, tutorial, challenge and gacha share. The rally's speeds and thresholds only work in a narrow
// band of sizes, so each value says what bounds it.
// Lengths are local to the field, whose origin is on the floor under the middle of the net. One unit is about 10 cm.
namespace brisken::geometry {

// A prop has fallen at FALLEN_HEIGHT in the world, so the field cannot stand at the world's origin.
inline constexpr Vec3 FIELD_ORIGIN{0, 667, 0};
inline constexpr float FALLEN_HEIGHT = 670;

// A shuttle off the desk must meet the floor's trigger, and so be out, before it sinks below the desk's node.
inline constexpr float FLOOR_TRIGGER_HEIGHT = 0.5f;
inline constexpr float FLOOR_SIZE = 120;

inline constexpr float SURFACE_HEIGHT = 7.1f;
// Larger than a court, so that a bounce on the desk can be out.
inline constexpr Vec3 DESK_HALF_SIZE{4, 0.3f, 4};

// One side's. In a larger court the CPU cannot reach clears.
inline constexpr float COURT_WIDTH = 3.2f;
inline constexpr float COURT_DEPTH = 3.5f;
// Sets the risky net-play zone. Serves land at 0.65 of the court's depth and must clear it.
inline constexpr float SERVICE_COURT_DEPTH = 1.05f;

// Smashes are struck between the net's top and 8.8; from 8.1 up, deep drops clip it. Both nets share these.
inline constexpr float NET_TOP = 7.9f;
inline constexpr float NET_BOTTOM = 7.45f;
inline constexpr float NET_WIDTH = 3.6f;
inline constexpr float NET_THICKNESS = 0.04f;
inline constexpr float SMASH_BORDER = 8;

inline constexpr float SHUTTLE_RADIUS = 0.05f;  // its nose is along +y
inline constexpr float SHUTTLE_MASS = 1;        // the launch solver divides drag by mass; the physics does not
// Any nearer the serve point, and fast flicks skip it.
inline constexpr Vec3 SHUTTLE_START{0, 8.2f, -2.2f};

// A racket model has its grip at the origin, its head along -z and its face across x.
// Its box sizes the hit area, so every model keeps close to this one.
inline constexpr float RACKET_LENGTH = 1.1f;
inline constexpr Vec3 RACKET_BOX_SIZE{0.45f, 0.06f, 0.8f};
inline constexpr float RACKET_SHADOW_SCALE = 0.005f;

// In a side's own frame. The serve point lies behind the spot where serves land.
inline constexpr Vec3 RACKET_START{0, 7.3f, -2.5f};
inline constexpr Vec3 SERVE_POINT{0, 7.3f, -2.9f};
// Where the CPU waits between shots. It can only return what lands in front of it, so from mid-court a deep shot tests
// its speed; from further back even the weak ones reach most.
inline constexpr Vec3 CPU_HOME{0, 7.3f, -2};

// Covers the whole view within 50 of the camera.
inline constexpr float TOUCH_PLANE_SIZE = 40;

inline constexpr Vec3 CAMERA_RIG{0, 10.2f, -5.24f};
inline constexpr float CAMERA_PITCH = 30;
inline constexpr float CAMERA_FIELD_OF_VIEW = 60;
// The camera stands this far behind its rig, which brings the near corners onto a portrait screen.
inline constexpr float CAMERA_SETBACK = 1.5f;

// Where props are scattered between areas: outside the courts, since touching a prop is out. The near one keeps close
// to the net: further back, the desk's near left edge is off a phone's screen while the player serves.
inline constexpr Vec3 DROP_AREA_FRONT_SIZE{0.1f, 0.5f, 0.6f};
inline constexpr Vec3 DROP_AREA_FRONT{-1.84f, SURFACE_HEIGHT, -0.7f};
inline constexpr Vec3 DROP_AREA_BACK_SIZE{0.1f, 0.5f, 2.4f};
inline constexpr Vec3 DROP_AREA_BACK{1.84f, SURFACE_HEIGHT, 2};

}  // namespace brisken::geometry
