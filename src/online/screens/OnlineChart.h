#pragma once

#include <vector>

#include "online/client/ZedovNetwork.h"

namespace brisken {

class OnlinePieChart;
class OnlineRanking;
class OnlineRankingData;

// One chart of the ranking page: its rows, which slide in one after another, and its pie.
class OnlineChart : public Component {
public:
    // The order of the rows' word lists; the backend's RANKING_KIND orders them otherwise.
    enum class CHART_TYPE { ADDRESS, CLUB, SUBJECT };

    Ref<OnlineRanking> onlineRanking;
    std::vector<Ref<OnlineRankingData>> rankList;  // row r shows rank r + 1; at most 11
    Ref<OnlinePieChart> pieChart;

    void Show(ZedovNetwork::RANKING_KIND kind, const ReturnData::ProfileRanking& ranking);
    // Empties the pie and moves the rows out of view.
    void Delete();
};

}  // namespace brisken
