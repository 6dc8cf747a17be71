#pragma once

#include "rally/templates/stages/kit/Scenery.h"

namespace brisken::stages {

struct RoomStyle {
    uint32_t wall, wainscot;
    uint32_t curtain = 0;  // windows down the left wall, unless 0
    float halfWidth = 12.5f, height = 16;
};

void AddRoom(Scenery& set, const RoomStyle& style);
// A point just in front of the back wall.
constexpr Vec3 OnWall(float x, float y, float proud = 0.05f) {
    return {x, y, BACK_WALL - proud};
}

// These hang on a wall, by the middle of their lower edge.
Model Board(Vec2 size, Paint face, Paint frame = WOOD);
inline constexpr float BOARD_FACE = 0.3f;  // how proud of the wall a picture on a board is
Model Chalkboard(Vec2 size);
Model Window(Vec2 size);
Model WallClock();  // by its centre
Model Bunting(float width, float sag, int flags);

Model Table(Vec3 size, Paint top, Paint legs);
Model PupilDesk();  // with its chair, facing the board
Model Stool(Paint seat);
Model Shelves(Vec2 size, int levels, Paint wood);
Model Books(int count, int firstColor);
Model Bookcase(Vec2 size, int levels);
Model PottedPlant();
Model Satchel(Paint leather);
Model Bucket(Paint paint);
Model PlayBall(uint32_t color);

}  // namespace brisken::stages
