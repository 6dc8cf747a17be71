#pragma once

#include "data/GameSaveData.h"
#include "engine/scene/Component.h"

namespace brisken {

// Hides scenery when two people play, and so look straight down at the desk.
class SingleOnlyStageObject : public Component {
public:
    void Refresh() { node.SetActive(GameSaveData::GetPlayerNum() == 1); }

    void OnCreate() override { Refresh(); }
};

}  // namespace brisken
