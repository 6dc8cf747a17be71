#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brisken {

class OnlineProfileList;
class Sprite;
class Text;

// A row of the list picker.
class OnlineProfileBase : public Component {
public:
    Ref<OnlineProfileList> onlineProfileList;
    Ref<Sprite> imageFrame;
    Ref<Text> nameText;
    int index = 0;  // the entry's stored number

    // An empty word reads "なし".
    void SetData(int ind, std::string_view name, bool selectFlg);
    void Click();
};

}  // namespace brisken
