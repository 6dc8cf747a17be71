#pragma once

#include <string_view>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "rally/templates/stages/kit/Model.h"

// A stage is a diorama at about a third of the desk's scale, because the match camera at rest sees nothing above its
// own height of 11. Positions count from the floor under the net. What shows:
//   - at rest, the floor from |x| = 6 outwards, and everything past z = 24 up to y = 11, |x| = 12;
//   - after a high shot, up to y = 25 at z = 30; on a wide screen during a serve, out to |x| = 22 there;
//   - from above, only the floor at |x| = 3.7 to 6.7, |z| < 9.
// The white shuttle flies in front of the middle, so that stays calm and not too pale.
namespace brisken::stages {

inline constexpr float BACK_WALL = 30;  // z, indoors
inline constexpr float HORIZON = 46;    // z, outdoors
inline constexpr float SET_WIDTH = 80;

// Opaque things are drawn from near to far, which spares the hidden pixels; what blends lies under the match's marks.
enum Queue { GROUND_SHADE = -3, COURT_LINES, DESK_TOP = -1, GRAFFITI = -1, BACKDROP = 1, FLOOR };

// Gathers scenery into three meshes. None is outlined, so that it all stands back from the desk, which is.
class Scenery {
public:
    Model solid;  // lit
    Model flat;   // walls, sky and markings, in exactly their colours
    Model sheer;  // shadows and light, blended in the order in which they are added

    // Builds the recipe below the node.
    static void Build(Node node, void (*recipe)(Scenery&));

    // Stands a model on the floor, with a shadow.
    void Stand(const Mesh& model, Vec2 xz, float yaw = 0, float scale = 1);
    // Hangs a picture that faces the player.
    Node Picture(std::string_view name, float width, Vec3 center) const;
    // A model that can move by itself.
    Ref<MeshRenderer> Loose(Mesh model, Vec3 at) const;
    // Keeps a model gliding to and fro.
    void Drift(Mesh model, Vec3 from, Vec3 to, float seconds) const;
    // Scenery that is left out when two people play.
    void SingleOnly(void (*recipe)(Scenery&));

    Node node;
    std::vector<Model::Part> singleOnlyParts;  // what SingleOnly put into its own solid model

private:
    void AddMeshes();
};

}  // namespace brisken::stages
