/*
 * Keeps the titles a player has opened in Prefs and turns a profile's title numbers into the text
 * on its card. An open row has a key of its own holding 1, and each family of rows has a counter,
 * which opens no row by itself. Opening by family adds the family's first row and then follows the
 * same path as a single row. Rows opened without the default flag gather in newAchieveList, which
 * reaches Prefs only through SaveNewAchieve.
 */
#include "online/client/OnlineUserData.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"

namespace brisken {
namespace {

// By ACHIEVE_TYPE.
constexpr std::array FIRST_ROW_OF_FAMILY = {29, 34, 50, 61, 68, 69, 75};

constexpr int BEGINNER_ROW = 1;

// The lucky title for 777 wins has to be chosen; it is never the default.
constexpr struct {
    int wins;
    int row;
} DEFAULT_TITLES[] = {
    {10000, 60}, {5000, 59}, {3000, 58}, {1000, 57}, {600, 55}, {300, 54}, {100, 53}, {60, 52}, {30, 51}, {10, 50},
};

std::string OpenKey(int row) {
    return OnlineUserData::ACHIEVE_OPEN + std::to_string(row);
}

std::string CounterKey(OnlineUserData::ACHIEVE_TYPE type) {
    return OnlineUserData::ACHIEVE_INT + std::to_string(static_cast<int>(type));
}

bool IsRowOf(const auto& list, int row) {
    return row >= 0 && row < std::ssize(list);
}

}  // namespace

std::string OnlineUserData::ComposeTitle(int achieve1, int achieve2, int achieveLink, int win) {
    // One number out of range replaces the whole title, not just its word: the rows end at 242, so
    // 243 gives the default title.
    if (!IsRowOf(AchiveList, achieve1) || !IsRowOf(AchiveList, achieve2) || !IsRowOf(AchiveLinkList, achieveLink)) {
        return std::string(AchiveList[CheckDefaultAchieveWinNum(win)].word);
    }
    return fmt::format("{}{}{}", AchiveList[achieve1].word, AchiveLinkList[achieveLink], AchiveList[achieve2].word);
}

int OnlineUserData::CheckDefaultAchieveWinNum(int win) {
    // The table runs from most wins to fewest, so the first threshold reached is the highest: 700
    // wins pass over 1000 and stop at 600, row 55.
    for (const auto& title : DEFAULT_TITLES) {
        if (win >= title.wins) return title.row;
    }
    return BEGINNER_ROW;
}

void OnlineUserData::OpenAchieve(int index, bool defaultFlg) {
    // Only 1 is open: a damaged key must not keep an earned title shut for good.
    if (CheckOpenAchieve(index)) return;
    Prefs::SetInt(OpenKey(index), 1);
    if (!defaultFlg) newAchieveList.push_back(index);
}

bool OnlineUserData::CheckOpenAchieve(int index) {
    return Prefs::GetInt(OpenKey(index)) == 1;
}

void OnlineUserData::DefaultOpenAchieve() {
    // Row 0 marks the whole starting set as done, so a start row added to the catalogue later
    // stays closed for a player who has row 0.
    if (CheckOpenAchieve(0)) return;
    for (int row = 0; row < ACHIVE_COUNT; ++row) {
        if (AchiveList[row].condition == OPEN_FROM_START) OpenAchieve(row, true);
    }
}

void OnlineUserData::AllOpenAchieve() {
    for (int row = 0; row < ACHIVE_COUNT; ++row) OpenAchieve(row, false);
}

void OnlineUserData::OpenAchieveType(ACHIEVE_TYPE type, int index) {
    // The index counts from 0 and must stay inside the family: for ONLINE_BATTLE_WIN, 6 is row 56,
    // but 11 would be row 61, the first of ONLINE_BATTLE_LOSE.
    OpenAchieve(CheckIndexBase(type) + index, false);
}

bool OnlineUserData::CheckOpenAchieveType(ACHIEVE_TYPE type, int index) {
    return CheckOpenAchieve(CheckIndexBase(type) + index);
}

int OnlineUserData::CheckIndexBase(ACHIEVE_TYPE type) {
    // A new family needs its first row in the table, in enum order; at() throws for a type beyond
    // it.
    return FIRST_ROW_OF_FAMILY.at(static_cast<std::size_t>(type));
}

void OnlineUserData::SetAchieveInt(ACHIEVE_TYPE type, int num) {
    Prefs::SetInt(CounterKey(type), num);
    Prefs::Save();
}

void OnlineUserData::PlusAchieveInt(ACHIEVE_TYPE type, int num) {
    SetAchieveInt(type, GetAchieveInt(type) + num);
}

int OnlineUserData::GetAchieveInt(ACHIEVE_TYPE type) {
    return Prefs::GetInt(CounterKey(type));
}

void OnlineUserData::SaveNewAchieve() {
    // Rows 50 and 61 are stored as "50,61". An empty list overwrites the stored one, which is how
    // DeleteNewAchieve clears it.
    Prefs::SetString(NEW_ACHIEVE_FLG, fmt::format("{}", fmt::join(newAchieveList, ",")));
}

void OnlineUserData::LoadNewAchieve() {
    newAchieveList.clear();
    for (const std::string& piece : strings::Split(Prefs::GetString(NEW_ACHIEVE_FLG), ',')) {
        // A damaged key may hold any number; only the catalogue's rows can be new.
        const auto row = strings::ParseInt(piece);
        if (row && IsRowOf(AchiveList, *row)) newAchieveList.push_back(*row);
    }
}

void OnlineUserData::DeleteNewAchieve() {
    newAchieveList.clear();
    SaveNewAchieve();
}

bool OnlineUserData::CheckNonUse(std::string_view achive) {
    return std::ranges::any_of(nonUseAchive, [&](int row) { return AchiveList[row].word == achive; });
}

bool OnlineUserData::CheckNonUse(int no) {
    return std::ranges::find(nonUseAchive, no) != nonUseAchive.end();
}

}  // namespace brisken
