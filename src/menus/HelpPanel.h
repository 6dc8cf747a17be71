#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

// A screen's own help, turned a page at a time. It pushes no layer: its screen passes the back key on to it.
class HelpPanel : public Component {
public:
    static constexpr float OPEN_SCALE = 100;  // of helpObj, whose contents are that much smaller

    Node helpObj, helpBack;
    std::vector<Node> helpPage;

    void Open();
    // Turns the page, and closes after the last.
    void CloseHelp();
    // Also while it shrinks away.
    bool IsShown() const { return helpObj.IsActiveSelf(); }
    bool IsCovering() const { return helpBack.IsActiveSelf(); }
    // True only the first time that it is asked about this preference.
    static bool TakeFirstVisit(const char* key);

    void OnEnable() override;
    void OnDisable() override;

private:
    void CompleteHelpClose() { helpObj.SetActive(false); }
};

}  // namespace brisken
