#pragma once

// What every part of the challenge mode shares: its enumerations and constants, and its developer switch, which the
// options turn off.
namespace brisken::ChallengeData {

enum class PlayType { STOCK, LIMIT_TIME, STOCK_AND_LIMIT_TIME };
enum class ClearType { TARGET_DROP, TARGET_FALL, CONTACT_CHECK, ENEMY_BATTLE };
enum class ServeType { MYSELF, MACHINE, ENEMY };

constexpr int ENDLESS_STOCK_NUM = 999;  // a stock of this, or below 0, never runs out
constexpr int MAX_STOCK_NUM = 9;
constexpr int STAGE_ONESET_NUM = 6;   // stages of an area
constexpr int STAGE_UNLOCK_NEED = 4;  // cleared stages of an area that open the next

inline bool DEBUG = false;

inline void DebugOff() {
    DEBUG = false;
}

}  // namespace brisken::ChallengeData
