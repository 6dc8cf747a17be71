/*
 * Writes both sides' points as plain numbers, and hides the deuce and advantage marks at every
 * Init and Refresh.
 */
#include "match/ScoreBoard.h"

#include "data/GameSaveData.h"
#include "engine/ui/Text.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"

namespace brisken {

void ScoreBoard::Init() {
    ShowPointsOnly();
    for (const auto& label : arraySinglePointText) label->SetText("0");
}

void ScoreBoard::Refresh() {
    ShowPointsOnly();
    for (size_t side = 0; side < arraySinglePointText.size(); ++side) {
        const int points = CAC::MGM()->ArrayPoint()[side];
        // Beyond the cap a label keeps its last text: with a cap of 11, a side that goes on to 12
        // still reads 11.
        if (points <= GameSaveData::GetMaxPoint()) arraySinglePointText[side]->SetText(std::to_string(points));
    }
}

void ScoreBoard::ShowPointsOnly() {
    for (const auto& label : arraySinglePointText) label->node.SetActive(true);
    for (Node mark : arraySingleDeuce) mark.SetActive(false);
    for (Node mark : arraySingleAdvantage) mark.SetActive(false);
}

}  // namespace brisken
