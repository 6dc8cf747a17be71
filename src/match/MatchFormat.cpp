/*
 * Puts the current game and point settings into a phrase like "3ゲーム 11ポイント マッチ".
 */
#include "match/MatchFormat.h"

#include <fmt/core.h>

#include "data/GameSaveData.h"

namespace brisken {

std::string MatchFormatText() {
    return fmt::format("{}ゲーム {}ポイント マッチ", GameSaveData::GetMainGameSetSetting(),
                       GameSaveData::GetGamePoint());
}

}  // namespace brisken
