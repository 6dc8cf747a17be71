#pragma once

#include "engine/scene/Component.h"
#include "frame/SoundIndex.h"

namespace brisken {

// Loops an effect for as long as its object is active.
class EnvironmentalSound : public Component {
public:
    explicit EnvironmentalSound(Se seType = Se::WATER) : seType(seType) {}

    Se seType;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brisken
