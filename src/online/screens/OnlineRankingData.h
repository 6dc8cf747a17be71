#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "online/screens/OnlineChart.h"

namespace brisken {

class Sprite;
class Text;

// A row of a chart: the rank, the entry's name and a trend mark.
class OnlineRankingData : public Component {
public:
    enum class RANK_TYPE { UP, DOWN, EQUAL };

    OnlineChart::CHART_TYPE ChartType = OnlineChart::CHART_TYPE::ADDRESS;  // which word list names the entry
    Ref<Text> rankText, itemText;
    Ref<Sprite> rankImage;  // the trend mark
    std::string upSprite, downSprite, equalSprite;

    // `color` is not used.
    void SetData(int rank, int item, Color color, RANK_TYPE type);
    // The name of entry `item` in the word list of `type`; a number beyond the list names its first entry.
    static std::string_view ItemWord(OnlineChart::CHART_TYPE type, int item);

    void OnCreate() override;
};

}  // namespace brisken
