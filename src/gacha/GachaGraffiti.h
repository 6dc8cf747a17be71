#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class Sprite;

// Up to three doodles on the desk, in one of seven fixed layouts.
class GachaGraffiti : public Component {
public:
    static constexpr int SLOT_NUM = 3;
    static constexpr int PICTURE_NUM = 14;  // "graffiti_0" to "graffiti_13"
    static constexpr Vec3 HIDDEN_POS{0, -100, 0};

    // One layout: for each slot the picture (-1 for none), the local position and the turn about the vertical.
    struct SETTING {
        int index_0;
        Vec3 vec_0;
        float rotate_0;
        int index_1;
        Vec3 vec_1;
        float rotate_1;
        int index_2;
        Vec3 vec_2;
        float rotate_2;

        int Index(int slot) const { return std::array{index_0, index_1, index_2}[slot]; }
        Vec3 Position(int slot) const { return std::array{vec_0, vec_1, vec_2}[slot]; }
        float Rotate(int slot) const { return std::array{rotate_0, rotate_1, rotate_2}[slot]; }
    };

    static const std::array<SETTING, 7> SettingTable;

    std::vector<Ref<Sprite>> graffitiList;  // one sprite lying on the desk per slot

    // Lays out a layout drawn at random.
    void SetGrafifiti();
    // A list shorter than the slots logs and changes nothing.
    void SetGrafifiti(int layout);
};

}  // namespace brisken
