/*
 * Fills one row of a chart and turns entry numbers into words from the list that belongs to the
 * chart's type.
 */
#include "online/screens/OnlineRankingData.h"

#include <fmt/format.h>

#include <span>

#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "online/client/NetworkFieldList.h"
#include "online/client/OnlineUserData.h"

namespace brisken {
namespace {

// The backend counts a 48th prefecture, abroad, beyond the profile's 47; the chart names it too.
std::string_view AddressWord(int item) {
    // Items count from 0, so abroad, the 48th, is item 47. A number outside the table gives the
    // first row.
    const auto& rows = NetworkFieldList::AddressList;
    return rows[item >= 0 && item < std::ssize(rows) ? item : 0][NetworkFieldList::NAME];
}

template <std::size_t N>
std::string_view WordOf(const OnlineUserData::Words<N>& words, int item) {
    // Out of the list at either end: its first word.
    return words[item >= 0 && item < static_cast<int>(N) ? item : 0];
}

}  // namespace

std::string_view OnlineRankingData::ItemWord(OnlineChart::CHART_TYPE type, int item) {
    switch (type) {
        case OnlineChart::CHART_TYPE::ADDRESS: return AddressWord(item);
        case OnlineChart::CHART_TYPE::CLUB: return WordOf(OnlineUserData::ClubList, item);
        case OnlineChart::CHART_TYPE::SUBJECT: return WordOf(OnlineUserData::SubjectList, item);
    }
    // Reached only by a value outside the three types, which gets an empty word.
    return {};
}

void OnlineRankingData::OnCreate() {
    if (rankText) rankText->SetText("");
    if (itemText) itemText->SetText("");
}

// The rank counts from 0, so 0 is written as 1位. Both texts must be set; only the trend mark may
// be missing.
void OnlineRankingData::SetData(int rank, int item, Color, RANK_TYPE type) {
    rankText->SetText(fmt::format("{}位", rank + 1));
    itemText->SetText(ItemWord(ChartType, item));
    if (!rankImage) return;
    // White leaves the picture's own colours untinted.
    rankImage->color = colors::WHITE;
    rankImage->SetPicture(type == RANK_TYPE::UP ? upSprite : type == RANK_TYPE::DOWN ? downSprite : equalSprite);
}

}  // namespace brisken
