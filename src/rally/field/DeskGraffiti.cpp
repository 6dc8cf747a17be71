/*
 * Tints the doodles to suit the desk, then gives each side a random picture at a random spot and
 * turn around its court's centre. DeskScript runs both steps as soon as it has instantiated the
 * doodles.
 */
#include "rally/field/DeskGraffiti.h"

#include <algorithm>

#include "data/GameDataParams.h"
#include "engine/core/Random.h"
#include "engine/ui/Sprite.h"

namespace brisken {

void DeskGraffiti::SetColor(int deskIdx) {
    constexpr Color PENCIL = Color::Bytes(107, 90, 80);
    const bool isDark = deskIdx == static_cast<int>(GameDataParams::DeskType::PINGPONG_TABLE);
    for (const auto& sprite : arraySprite) sprite->color = isDark ? colors::WHITE : PENCIL;
}

void DeskGraffiti::UpdateGraffiti(const CourtBoxes& arrayColDesk) {
    for (size_t side = 0; side < arrayCollectionData.size(); ++side) {
        Sprite& sprite = *arraySprite[side];
        sprite.SetPicture(Random::Pick(arrayCollectionData[side]));

        // The longer edge counts for both axes because the turn is random. A 286 by 143 sprite
        // counts as 2.8, so in a court 10 wide its middle strays at most 3.6 from the centre.
        const float extent = std::max(sprite.Size().x, sprite.Size().y) * WORLD_SIZE / SPRITE_SIZE;
        const BoxCollider& court = *arrayColDesk[side];
        const Vec3 room = (court.size - extent) / 2.f;
        const float x = court.center.x + Random::Range(-room.x, room.x);
        const float z = court.center.z + Random::Range(-room.z, room.z);
        sprite.node.SetLocalPosition({x, sprite.node.LocalPosition().y, z});
        sprite.node.SetEuler({90, Random::Range(0.f, 360.f), 0});
    }
}

}  // namespace brisken
