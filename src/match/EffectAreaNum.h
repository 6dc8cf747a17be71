#pragma once

#include "frame/BehaviourBase.h"

namespace brisken {

class Text;

// The band that announces an area of the single-player run. It removes itself.
class EffectAreaNum : public BehaviourBase {
public:
    using CloseMethod = Action;

    Node background;
    Node objRootAreaTitle, objRootAreaNum;
    Ref<Text> textAreaTitle, textAreaNum;

    void Show(CloseMethod method = {});

private:
    Routine Play();

    CloseMethod closeMethod;
};

}  // namespace brisken
