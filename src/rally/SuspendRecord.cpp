/*
 * Turns a suspended match into a line of comma-separated text and back. Load fetches the saved
 * text and hands it to Parse, which accepts a record whole or not at all. ToString writes the
 * fields in the order Parse reads them by index, so the two must change together.
 */
#include "rally/SuspendRecord.h"

#include <limits>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/core/Strings.h"
#include "rally/MainGameManager.h"

namespace brisken {

std::optional<SuspendRecord> SuspendRecord::Parse(std::string_view text) {
    using Field = GameDataParams::SuspendDataDefine;
    const std::vector<std::string> fields = strings::Split(text, ',');
    const auto has = [&](Field field) { return static_cast<size_t>(field) < fields.size(); };
    const auto read = [&](Field field) { return fields[static_cast<size_t>(field)]; };
    // The game writes seven fields; five is an older form. Six means the text was cut short.
    if (!has(Field::CPU_GAUGE) || fields.size() == static_cast<size_t>(Field::PLAYER_RACKET_COLOR)) return {};

    // The gauges must read as numbers, but their values are dropped; ToString writes zeros in
    // their place.
    bool isSound = strings::ParseFloat(read(Field::PLAYER_GAUGE)) && strings::ParseFloat(read(Field::CPU_GAUGE));
    // The range is half open: with lowest 0 and limit 11, 10 passes and 11 fails. A bad field only
    // clears isSound and yields 0, so reading goes on and the verdict falls once, at the end.
    const auto number = [&](Field field, int lowest, int limit) {
        const std::optional<int> value = strings::ParseInt(read(field));
        if (!value || *value < lowest || *value >= limit) isSound = false;
        return value.value_or(0);
    };

    SuspendRecord record;
    record.area = number(Field::AREA_NUM, 1, std::numeric_limits<int>::max());
    // A single-player match has one game and no deuce, so a side that had reached the game point had won it.
    const bool isBoss = record.area % MainGameManager::AREA_BOSS_SEPARATION == 0;
    // An area divisible by AREA_BOSS_SEPARATION takes the second game point, any other area the
    // first.
    const int pointLimit = GameDataParams::GAME_POINT[isBoss ? 1 : 0];
    record.points = {number(Field::PLAYER_POINT, 0, pointLimit), number(Field::CPU_POINT, 0, pointLimit)};
    if (has(Field::PLAYER_RACKET_COLOR)) {
        record.racket = {number(Field::PLAYER_RACKET_NO, 0, GameDataParams::GetRacketNum()),
                         number(Field::PLAYER_RACKET_COLOR, 0, static_cast<int>(GameSaveData::RACKET_COLOR_TYPE::MAX))};
    }
    if (!isSound) return {};
    return record;
}

std::optional<SuspendRecord> SuspendRecord::Load() {
    const std::string saved = GameSaveData::GetSuspendData();
    if (saved.empty()) return {};
    auto record = Parse(saved);
    if (!record) {
        GameSaveData::SetSuspendData("");
        GameSaveData::SetSuspendAreaObj("");
    }
    return record;
}

std::string SuspendRecord::ToString() const {
    using std::to_string;
    // The racket pair is added only when known, giving seven fields or five, the two lengths Parse
    // accepts.
    std::string text = to_string(area) + "," + to_string(points[0]) + "," + to_string(points[1]) + ",0,0";
    if (racket) text += "," + to_string(racket->no) + "," + to_string(racket->color);
    return text;
}

}  // namespace brisken
