#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace brisken {

class OnlineDailyRanking;
class Sprite;
class Text;

// A row of the daily ranking: the rank or a medal, and the player's name, drawn literally.
class OnlineRankBase : public Component {
public:
    Ref<Sprite> imageFrame;  // coloured for the player's own row
    Ref<Text> numText, nameText;
    Ref<Sprite> numImage;  // the medal
    std::string gold, silver, bronze;
    Ref<OnlineDailyRanking> onlineDailyRanking;
    int number = 0;  // rank - 1
    int index = 0;   // in the list

    void SetData(int ind, int num, std::string_view name, bool myFlg);
    void Click();
};

}  // namespace brisken
