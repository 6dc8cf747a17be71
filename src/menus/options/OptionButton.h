#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

namespace brisken {

class OptionDialog;

// Opens the options. For the first moments of its life a balloon points it out.
class OptionButton : public Component {
public:
    static constexpr float POP_FADE_DELAY = 13, POP_FADE_TIME = 2;

    Template dialogTemplate;  // with an OptionDialog on its root
    Node dialogAnchor;
    Node pop_auto;  // the balloon; optional

    void OpenDialog();
    void Close();

    void OnCreate() override;
    void OnDisable() override { DestroyPop(); }

private:
    void DestroyPop() { pop_auto.Destroy(); }

    Ref<OptionDialog> dialog;
};

}  // namespace brisken
