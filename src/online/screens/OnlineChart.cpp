/*
 * Fills one ranking chart and brings it on screen. Show takes the array and total that belong to
 * the ranking kind, fills the rows from the front of the array, gives the pie the same counts, and
 * last slides the filled rows in from the side. Delete belongs before the next Show: surplus rows
 * of a shorter array are not touched there, so an earlier ranking's rows would stay in view.
 */
#include "online/screens/OnlineChart.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/tween/Tween.h"
#include "online/screens/OnlinePieChart.h"
#include "online/screens/OnlineRanking.h"
#include "online/screens/OnlineRankingData.h"

namespace brisken {
namespace {

constexpr float ROW_START_X = 700;
constexpr float ROW_SLIDE_TIME = 0.3f, ROW_FIRST_DELAY = 0.5f, ROW_NEXT_DELAY = 0.15f;
constexpr int SHARE_SCALE = 100;

struct Selected {
    const std::vector<ProfileData>& array;
    int total;
};

// The result refers into the ranking and must not outlive it.
Selected Select(ZedovNetwork::RANKING_KIND kind, const ReturnData::ProfileRanking& ranking) {
    using KIND = ZedovNetwork::RANKING_KIND;
    switch (kind) {
        case KIND::SUBJECT: return {ranking.subjectRankArray, ranking.subjectRankAll};
        case KIND::CLUB: return {ranking.clubRankArray, ranking.clubRankAll};
        case KIND::ADDRESS: break;
    }
    return {ranking.addressRankArray, ranking.addressRankAll};
}

void PutAtStart(Node row) {
    // A slide still waiting or running would otherwise carry the row back into view.
    Tween::Stop(row, Tween::Kind::Move);
    const Vec3 at = row.LocalPosition();
    row.SetLocalPosition({ROW_START_X, at.y, at.z});
}

}  // namespace

void OnlineChart::Show(ZedovNetwork::RANKING_KIND kind, const ReturnData::ProfileRanking& ranking) {
    const auto [array, total] = Select(kind, ranking);
    const std::vector<Color>& colors = onlineRanking->RankingColor;
    for (int r = 0; r < std::ssize(rankList); ++r) {
        // A shorter array than the chart has rows leaves the rest out of view.
        if (r >= std::ssize(array)) break;
        const Color color = r < std::ssize(colors) ? colors[r] : colors::WHITE;
        rankList[r]->SetData(r, array[r].index, color, OnlineRankingData::RANK_TYPE::EQUAL);
    }

    std::vector<float> sizes(OnlinePieChart::SLICE_NUM, 0.f);
    for (int i = 0; i < OnlinePieChart::SLICE_NUM - 1 && i < std::ssize(array); ++i)
        sizes[i] = static_cast<float>(array[i].count) * SHARE_SCALE;
    // The total is scaled like the counts, which keeps the shares: 12 of 40 becomes 1200 of 4000.
    // Multiplying in 64 bits and clamping keeps a total above 21,474,836 from overflowing int.
    const auto scaled = std::clamp<std::int64_t>(std::int64_t{total} * SHARE_SCALE, 0, std::numeric_limits<int>::max());
    pieChart->Init(sizes, static_cast<int>(scaled));

    for (int r = 0; r < std::ssize(rankList) && r < std::ssize(array); ++r) {
        const Node row = rankList[r]->node;
        PutAtStart(row);
        // The rows start after 0.5 s, 0.65 s, 0.8 s and so on.
        Tween::MoveTo(row, {X = 0.f, TIME = ROW_SLIDE_TIME, DELAY = ROW_FIRST_DELAY + ROW_NEXT_DELAY * r,
                            IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    }
}

void OnlineChart::Delete() {
    pieChart->Delete();
    for (const Ref<OnlineRankingData>& row : rankList) PutAtStart(row->node);
}

}  // namespace brisken
