#pragma once

#include <string_view>

#include "online/screens/OnlineAchieveList.h"

namespace brisken {

class Sprite;
class Text;

// A row of the title picker.
class OnlineAchieveBase : public Component {
public:
    Ref<OnlineAchieveList> onlineAchieveList;
    Ref<Sprite> imageFrame;
    Ref<Text> nameText, requireText, newText;
    Node lockIcon;     // on a row that cannot be chosen
    int index = 0;     // the title number
    bool open = true;  // it may be chosen

    // An empty word reads "なし".
    void SetData(OnlineAchieveList::ACHIEVE_TYPE type, int ind, std::string_view name, std::string_view require,
                 bool selectFlg, bool newFlg);
    void Click();
};

}  // namespace brisken
