/*
 * Holds the template names as compile-time text, so that a name is spelled in one place. Some are
 * complete and others are prefixes to which the caller adds a number.
 */
#pragma once

// The names of templates. A number follows those that end in "_".
namespace brisken::ResourceName {

// With 2 added this becomes "DeskObj/net_2".
inline constexpr char NET[] = "DeskObj/net_";
inline constexpr char DESK[] = "Desk/Desk_";
inline constexpr char DESK_GRAFFITI[] = "DeskObj/DeskGraffiti";
// The three subset names hold the same text, so for a given number they lead to the same template.
// The 0 before "subset" is fixed, and the number added at the end picks the subset.
inline constexpr char DESK_SUBSET_NORMAL[] = "DeskSubset/Desk_0_subset_";
inline constexpr char DESK_SUBSET_SCIENCE[] = "DeskSubset/Desk_0_subset_";
inline constexpr char DESK_SUBSET_CRAFT[] = "DeskSubset/Desk_0_subset_";
inline constexpr char STAGE_SELECT_BTN[] = "StageSelectButton";
inline constexpr char MAIN_RESULT[] = "UI/Result";
inline constexpr char EFFECT_CRASH_WAVE[] = "Effect/CrashWaveEffect";
inline constexpr char EFFECT_SMASH_WAVE[] = "Effect/SmashWaveEffect";
inline constexpr char EFFECT_WAVE[] = "Effect/WaveEffect";
inline constexpr char EFFECT_CHARGE[] = "Effect/ChargeEffect";
inline constexpr char EFFECT_GAUGE_MAX[] = "Effect/GaugeMaxEffect";
inline constexpr char EFFECT_WIN[] = "EffectWin";
inline constexpr char EFFECT_LOSE[] = "EffectLose";
inline constexpr char EFFECT_SMASH[] = "EffectSmash";
inline constexpr char EFFECT_RECEIVE[] = "EffectReceive/EffectReceive_";
inline constexpr char EFFECT_YOUR_SERVE[] = "EffectYourServe";
inline constexpr char CHALLENGE_STAGE_RES_ROOT[] = "Stage/Area";
inline constexpr char AUDIO_MANAGER[] = "AudioManager";
inline constexpr char RACKET_LIST_MANAGER[] = "RacketListManager";

}  // namespace brisken::ResourceName
