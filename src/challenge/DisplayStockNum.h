#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

// The serves left as marks, the one in play not counted; or the mark of a stock that never runs out.
class DisplayStockNum : public Component {
public:
    static constexpr float POS_CORR = -58;  // local x from one mark to the next

    Node stockMarkRoot;  // the first mark; the others are copied from it
    Node endlessMark;
    std::vector<Node> stockMarkList;

    void SetStockNum(int _stockNum, bool _endless);
    void UpdateStockNum(int _stockNum);
    bool IsEndlessStock() const { return isEndlessStock; }

private:
    bool isEndlessStock = false;
};

}  // namespace brisken
