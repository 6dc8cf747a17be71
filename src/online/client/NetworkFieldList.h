#pragma once

#include <array>
#include <string_view>

#include "backend/RankingKeys.h"
#include "online/client/OnlineUserData.h"

// The counters of the profile ranking: a display name and a backend key for each number that a profile can store.
namespace brisken::NetworkFieldList {

inline constexpr int NAME = 0;
inline constexpr int FIELD = 1;

using Row = std::array<std::string_view, 2>;

// `extraName` names the keys beyond the vocabulary.
template <std::size_t NAMES, std::size_t KEYS>
constexpr std::array<Row, KEYS> PairUp(const OnlineUserData::Words<NAMES>& names,
                                       const std::array<std::string_view, KEYS>& keys,
                                       std::string_view extraName = {}) {
    std::array<Row, KEYS> rows;
    for (std::size_t i = 0; i < KEYS; ++i) rows[i] = {i < NAMES ? names[i] : extraName, keys[i]};
    return rows;
}

inline constexpr auto AddressList = PairUp(OnlineUserData::AddressList, backend::ADDRESS_KEYS, "海外");
inline constexpr auto SubjectList = PairUp(OnlineUserData::SubjectList, backend::SUBJECT_KEYS);
// Named in display order but indexed by the stored club number: show row n as OnlineUserData::ClubList[n].
inline constexpr auto ClubList = PairUp(OnlineUserData::ClubListSort, backend::CLUB_KEYS);

}  // namespace brisken::NetworkFieldList
