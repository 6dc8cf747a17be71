#pragma once

// The preference keys through which the lobby and the match tell each other about an online battle.
namespace brisken::OnlineBattlePrefs {

inline constexpr char MY_NAME[] = "PREF_MY_NAME";
inline constexpr char MY_ACHIEVE[] = "PREF_MY_ACHIEVE";  // the player's title, as it is shown
inline constexpr char RIVAL_NAME[] = "PREF_RIVAL_NAME";
inline constexpr char RIVAL_ACHIEVE[] = "PREF_RIVAL_ACHIEVE";    // the rival's title, as it is shown
inline constexpr char BATTLE_RESULT[] = "DEFINE_BATTLE_RESULT";  // 0 won, 1 lost, any other a draw

}  // namespace brisken::OnlineBattlePrefs
