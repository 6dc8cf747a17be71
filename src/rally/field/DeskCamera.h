#pragma once

#include "engine/scene/Node.h"

namespace brisken {

class Ball;
class DeskScript;
class Racket;

// The rules of a camera that stands behind the near player. Each mode eases its own rig towards what they give.
namespace desk_camera {

inline constexpr float CAMERA_SERVE_POS_CONTROL = 0.75f;  // steps back from the rest position
inline constexpr float CAMERA_RALLY_POS_CONTROL = 1;      // the farthest back
inline constexpr float CAMERA_SERVE_ROT_CONTROL = -7;     // yaw for a serve from the right
inline constexpr float PULL_BACK_HASTE = 1.3f;

// Once a person has drawn back to serve, the view holds still for the swing.
bool FollowsServe(const Racket& server);
// How far to the side of a serve the rig stands, and how it turns.
float ServeOffset(const Racket& server);
float ServeYaw(const Racket& server);

// The shot that the view pulls right back for.
bool IsDeepLob(const Racket& hitter, const Ball& ball, const DeskScript& desk);
Vec3 KeptInRange(Vec3 localPos, Vec3 restPos, const DeskScript& desk);

// Pitch and yaw, in -180..180.
Vec3 SignedAngles(Node rig);
float KeptInPitchRange(float pitch, float restPitch);
// How far to tip up, which begins when the shuttle is `headroom` degrees below the rig's level.
float ShuttleLift(Node rig, float restPitch, const Ball& ball, float headroom = 10);

// Shares of the remaining way that one frame covers.
struct PitchRates {
    float rising, falling, atBackLine;
};
// The view tips up after a rising shuttle, and settles back as it falls or nears a back line.
float RallyPitch(Node rig, float restPitch, const Ball& ball, const DeskScript& desk, PitchRates rates);

}  // namespace desk_camera
}  // namespace brisken
