#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Text;
class Thumbnail;
class UiButtonController;

// One tile of the table grid. The stages come first, then the random tile, then one that only fills the last column.
class TableSelectButton : public Component {
public:
    using ButtonCallBack = Delegate<void(int no)>;

    Ref<Thumbnail> thumbnail;
    Ref<UiButtonController> frame;
    Ref<Text> name;
    Node randomAnchor, comingSoonAnchor;

    // No tile is ever locked.
    void SetData(int no, ButtonCallBack callBack, bool unlock);
    Ref<UiButtonController> Button() const { return frame; }

    void ClickTile(int no);

private:
    ButtonCallBack buttonCallBack;
};

}  // namespace brisken
