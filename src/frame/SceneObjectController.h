#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// Shows or hides its object at its start step, once everything on it has been created.
class SceneObjectController : public Component {
public:
    explicit SceneObjectController(bool startVisible = true) : mStartVisibleFlg(startVisible) {}

    bool mStartVisibleFlg;

    void OnStart() override { node.SetActive(mStartVisibleFlg); }
};

}  // namespace brisken
