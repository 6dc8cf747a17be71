#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// The dialog that is up while the online client is busy, which finds it by type and times its results by it.
// So far it only switches its panels; no scene holds one until the online scene exists.
class OnlineAccessDialog : public Component {
public:
    Node dialog;         // the plain panel
    Node findDialog;     // the rival search's panel; optional
    float showTime = 0;  // game time since the last Show

    void Show(bool find);
    void Hide();
    // The plain panel only.
    bool IsShow() const { return dialog.IsActiveSelf(); }

    void OnUpdate() override;
};

}  // namespace brisken
