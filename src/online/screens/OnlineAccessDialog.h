#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class AccessAnimation;
class Text;

// The dialog that is up while the online client is busy: a plain panel with a shuttle's rally and native ad slot 1,
// or the rival search's panel with two figures. The client finds it by type, times its results by it and shows and
// hides it itself, so its object stays active for the whole visit.
class OnlineAccessDialog : public Component {
public:
    Node dialog;  // the plain panel
    Ref<Text> text;
    Ref<Text> text2;  // the search panel's
    Ref<AccessAnimation> accessAnimation;
    Node findDialog;  // the rival search's panel; optional
    int textAnimeNum = 0;
    float textAnimeInterval = 0;
    float showTime = 0;  // game time since the last Show

    void Show(bool find);
    void Hide();
    // The plain panel only: the client neither shows it over the search panel nor holds a result back for that.
    bool IsShow() const { return dialog.IsActiveSelf(); }
    float GetShowTime() const { return showTime; }

    void OnUpdate() override;
};

}  // namespace brisken
