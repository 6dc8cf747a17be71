#pragma once

#include "frame/BehaviourBase.h"
#include "frame/LayerClose.h"

namespace brisken {

// The root of the match slot: sets a match up on every entry and drives the rally once a frame.
class Scene_MainGame : public BehaviourBase {
public:
    void OpenLayer();
    void LayerEnd(LayerCloseType closeType);
    void ReturnScene();
    bool IsActive();

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    bool isInit = false;
};

}  // namespace brisken
