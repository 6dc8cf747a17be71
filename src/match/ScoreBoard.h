#pragma once

#include <array>

#include "frame/BehaviourBase.h"

namespace brisken {

class Text;

// The permanent score of a match with one person.
class ScoreBoard : public BehaviourBase {
public:
    std::array<Ref<Text>, 2> arraySinglePointText;             // by racket number
    std::vector<Node> arraySingleDeuce, arraySingleAdvantage;  // marks that this game never shows

    void Init();
    void Refresh();

private:
    void ShowPointsOnly();
};

}  // namespace brisken
