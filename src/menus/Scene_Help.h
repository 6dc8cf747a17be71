#pragma once

#include <string>
#include <vector>

#include "frame/LayerClose.h"
#include "frame/SingletonCustom.h"

namespace brisken {

class Sprite;

// The game's help: picture pages that the player taps through, above whatever screen is live.
class Scene_Help : public SingletonCustom<Scene_Help> {
public:
    static constexpr char DEFINE_FIRST_HELP_TITLE[] = "DEFINE_FIRST_HELP_TITLE";

    std::vector<std::string> helpSpriteJp, helpSpriteEn;
    Ref<Sprite> spriteRenderer;
    Node mSelectedIcon;
    std::vector<Node> mSelectedIconList;  // one for each page
    Node mReturnButton;
    Node mBackGround;

    // With `firstPlay`, a player who has seen the help goes straight on to `onClose`.
    void ShowHelp(Action onClose, bool firstPlay);
    void CloseHelp(LayerCloseType closeType);
    bool IsShowHelp() const { return mBackGround.IsActiveSelf(); }

    void ClickHelp();
    void ClickCloseHelp();

private:
    const std::vector<std::string>& Pages() const;
    void SetShown(bool shown);
    void ShowPage(int no);

    int mHelpNo = 0;
    Action closeCallBack;
};

}  // namespace brisken
