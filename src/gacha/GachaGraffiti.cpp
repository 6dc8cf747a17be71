/*
 * Arranges the desk's doodles from a table of fixed layouts, each row giving a picture, position
 * and turn for three slots. The call without an argument draws a row at random and hands it to the
 * one that places the sprites.
 */
#include "gacha/GachaGraffiti.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Sprite.h"

namespace brisken {

// clang-format off
const std::array<GachaGraffiti::SETTING, 7> GachaGraffiti::SettingTable{{
    { 0, {-2.2f, 0, 1},    0,   11, {1.4f, 0, 0},   140, 4,  {-1.3f, 0, -1.1f}, 63},
    { 9, {-1.62f, 0, 0}, -30,   12, {2.2f, 0, 1.4f}, 140, -1, {},                0},
    { 1, {-2.3f, 0, 1.2f}, 25,   3, {-0.2f, 0, -1}, 140, 6,  {2.5f, 0, 1.12f},  60},
    { 8, {2, 0, -0.5f},    0,   13, {-1.4f, 0, 0.8f}, 0, -1, {},                0},
    {10, {2, 0, -1.2f},  -60,    7, {0.2f, 0, 0.8f},  0, -1, {},                0},
    { 5, {-1.5f, 0, -0.6f}, 55,  2, {1.9f, 0, 0.8f},  0, -1, {},                0},
    {11, {-1.5f, 0, 1},   55,    6, {1.9f, 0, 1.4f},  0,  3, {-0.8f, 0, -1.3f}, -25},
}};
// clang-format on

void GachaGraffiti::SetGrafifiti() {
    // The look of the desk does not touch the draw's numbers.
    SetGrafifiti(Random::Cosmetic().Range(0, static_cast<int>(SettingTable.size())));
}

void GachaGraffiti::SetGrafifiti(int layout) {
    if (layout < 0 || layout >= std::ssize(SettingTable))
        return Log::Warning("GachaGraffiti: no layout " + std::to_string(layout));
    // Checked before the loop, which dereferences one sprite per slot; sprites beyond the slots
    // are left untouched.
    if (graffitiList.size() < SLOT_NUM) return Log::Warning("GachaGraffiti: fewer sprites than slots");
    const SETTING& setting = SettingTable[layout];
    for (int slot = 0; slot < SLOT_NUM; ++slot) {
        Sprite& sprite = *graffitiList[slot];
        // An unused slot is moved out of the way, not disabled, so using it again takes no
        // re-enabling.
        if (setting.Index(slot) < 0) {
            sprite.node.SetLocalPosition(HIDDEN_POS);
            continue;
        }
        sprite.node.SetLocalPosition(setting.Position(slot));
        // The 90 about x lays the sprite flat. In layout 0, slot 1 becomes graffiti_11 at x = 1.4,
        // turned by 140.
        sprite.node.SetEuler({90, setting.Rotate(slot), 0});
        sprite.SetPicture("graffiti_" + std::to_string(setting.Index(slot)));
    }
}

}  // namespace brisken
