/*
 * Decides which rackets the CPU players bring. Rarity lists and hand-picked tennis rackets form
 * five pools, one for each strength, and a draw narrows the chosen pool to what the player owns.
 * The pools are built once, but ownership is read again at each draw, so a newly unlocked racket
 * counts at once.
 */
#include <algorithm>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/core/Random.h"

namespace brisken::GameDataParams {
namespace {

using GameSaveData::RACKET_COLOR_TYPE;
using Choice = std::array<int, 2>;

// Numbers below this are left out of the rarity lists and added to the pools by hand, so a pool
// holds no number twice.
constexpr int TENNIS_RACKET_COUNT = 6;

std::vector<int> Pool(std::initializer_list<Rarity> rarities, std::initializer_list<int> tennisRackets) {
    std::vector<int> pool;
    for (Rarity rarity : rarities) std::ranges::copy(GetRarityRacketNumList(rarity), std::back_inserter(pool));
    pool.insert(pool.end(), tennisRackets);
    return pool;
}

// Each racket can appear twice, once for each of the first two colours; the third colour is not
// offered to the CPU.
std::vector<Choice> OwnedChoices(int strength) {
    std::vector<Choice> choices;
    for (int no : CPU_CLUB_LIST()[strength]) {
        for (RACKET_COLOR_TYPE color : {RACKET_COLOR_TYPE::COLOR_0, RACKET_COLOR_TYPE::COLOR_1}) {
            if (GameSaveData::IsUnlockRacket(no, color)) choices.push_back({no, static_cast<int>(color)});
        }
    }
    return choices;
}

}  // namespace

std::vector<int> GetRarityRacketNumList(Rarity rarity) {
    std::vector<int> list;
    for (int no = TENNIS_RACKET_COUNT; no < GetRacketNum(); ++no) {
        const bool isReward = RACKET_UNLOCK_DESC.contains(no) || RACKET_TOURNAMENT_UNLOCK_DESC.contains(no);
        if (!isReward && GetRacketData(no).rarity == rarity) list.push_back(no);
    }
    return list;
}

std::vector<int> GetCpuRacketNumNoob() {
    return Pool({Rarity::NORMAL}, {0, 1});
}

std::vector<int> GetCpuRacketNumWeak() {
    return Pool({Rarity::NORMAL, Rarity::RARE}, {0, 1, 2, 3});
}

std::vector<int> GetCpuRacketNumCommon() {
    return Pool({Rarity::NORMAL, Rarity::RARE, Rarity::SUPER_RARE}, {0, 1, 2, 3, 4, 5});
}

std::vector<int> GetCpuRacketNumStrong() {
    return Pool({Rarity::RARE, Rarity::SUPER_RARE}, {2, 3, 4, 5});
}

std::vector<int> GetCpuRacketNumVeryStrong() {
    return Pool({Rarity::SUPER_RARE}, {4, 5});
}

const std::array<std::vector<int>, 5>& CPU_CLUB_LIST() {
    static const std::array pools{GetCpuRacketNumNoob(), GetCpuRacketNumWeak(), GetCpuRacketNumCommon(),
                                  GetCpuRacketNumStrong(), GetCpuRacketNumVeryStrong()};
    return pools;
}

// A drawn pair is removed, so two CPU players share one only after the candidates have run out and
// been refilled.
std::vector<Choice> GetRandomCpuClub(int cpuNum, int strength) {
    strength = std::clamp(strength, 0, static_cast<int>(CPU_CLUB_LIST().size()) - 1);
    std::vector<Choice> candidates = OwnedChoices(strength);
    std::vector<Choice> drawn;
    for (int cpu = 0; cpu < cpuNum; ++cpu) {
        // An empty list moves on to the next weaker pool, for example from 4 to 3. Below 0 it is
        // filled with one copy of the last resort for each CPU player still waiting, so the loop
        // ends and the draw has enough.
        while (candidates.empty()) {
            const Choice lastResort{CPU_CLUB_LIST().front().front(), 0};
            candidates = --strength >= 0 ? OwnedChoices(strength) : std::vector(cpuNum - cpu, lastResort);
        }
        const auto pick = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        drawn.push_back(*pick);
        candidates.erase(pick);
    }
    return drawn;
}

int GetRandomCpuClubColor() {
    return Random::Range(0, 2);
}

}  // namespace brisken::GameDataParams
