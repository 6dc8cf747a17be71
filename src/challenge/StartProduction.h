#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

// The call-out that opens play: its words pop up one after another with a sound and are gone after a second.
class StartProduction : public Component {
public:
    static constexpr float POP_TIME = 0.5f;
    static constexpr float POP_STAGGER = 0.05f;  // between one word and the next
    static constexpr float SHOW_TIME = 1;

    std::vector<Node> text;  // in the order in which they pop up

    void HideStartText();

    void OnStart() override;
    void OnDisable() override;
};

}  // namespace brisken
