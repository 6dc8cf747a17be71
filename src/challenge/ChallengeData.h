#pragma once

// The challenge mode's shared data. So far only its developer switch exists, which the options turn off.
namespace brisken::ChallengeData {

inline bool DEBUG = false;

inline void DebugOff() {
    DEBUG = false;
}

}  // namespace brisken::ChallengeData
