#pragma once

#include "data/AiTypes.h"
#include "engine/core/Random.h"

namespace brisken {

// A value that is drawn anew each time, from baseValue - flucValue to baseValue + flucValue.
struct RandomSeed {
    float baseValue = 0, flucValue = 0;
};

inline float RandomValue(RandomSeed seed) {
    return Random::Range(seed.baseValue - seed.flucValue, seed.baseValue + seed.flucValue);
}

constexpr RandomSeed RandomValueMag(RandomSeed seed, float mag) {
    return {seed.baseValue * mag, seed.flucValue * mag};
}

// How well the CPU plays. A "range" is a share of the court's width, a "per" a percentage.
struct StrengthParameter {
    float moveSpeed;
    RandomSeed moveDelayTime;
    float servePosRange, serveTargetRange, receiveTargetRange;
    RandomSeed receiveSmashBallBlur;
    int smashBallReceiveMissPer;
    int smashPer, smashMissPer, smashReceiveMissPer;
    int superShotPer, superShotReturnPer;
    int receiveDropShotPer;
    RandomSeed receiveSpeedSeed{1.75f, 0};
};

// Where it likes to aim, in percent.
struct AiTacticsParameter {
    int quickServePer, aimOutSideServePer, aimInSideServePer;
    int aimEdgeReceivePer, aimSpaceReceivePer, aimCenterReceivePer, aimDiagonalReceivedPer;
};

// The RALLY tactics bring a row of their own: fast, exact, and always to the centre.
StrengthParameter StrengthRow(AiStrength strength, AiTacticsType tactics);
AiTacticsParameter TacticsRow(AiTacticsType tactics);
// The level that an online rival's record stands for.
AiStrength StrengthOfRecord(int wins, int losses);

}  // namespace brisken
