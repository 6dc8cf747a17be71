#include "rally/SuspendRecord.h"

#include <limits>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/core/Strings.h"

namespace brisken {

std::optional<SuspendRecord> SuspendRecord::Parse(std::string_view text) {
    using Field = GameDataParams::SuspendDataDefine;
    const std::vector<std::string> fields = strings::Split(text, ',');
    const auto has = [&](Field field) { return static_cast<size_t>(field) < fields.size(); };
    const auto read = [&](Field field) { return fields[static_cast<size_t>(field)]; };
    if (!has(Field::CPU_GAUGE)) return {};

    bool isSound = strings::ParseFloat(read(Field::PLAYER_GAUGE)) && strings::ParseFloat(read(Field::CPU_GAUGE));
    const auto number = [&](Field field, int lowest, int limit) {
        const std::optional<int> value = strings::ParseInt(read(field));
        if (!value || *value < lowest || *value >= limit) isSound = false;
        return value.value_or(0);
    };

    constexpr int POINT_LIMIT = GameDataParams::MAX_SCORE.back();
    SuspendRecord record;
    record.area = number(Field::AREA_NUM, 1, std::numeric_limits<int>::max());
    record.points = {number(Field::PLAYER_POINT, 0, POINT_LIMIT), number(Field::CPU_POINT, 0, POINT_LIMIT)};
    if (has(Field::PLAYER_RACKET_COLOR)) {
        record.racket = {number(Field::PLAYER_RACKET_NO, 0, GameDataParams::GetRacketNum()),
                         number(Field::PLAYER_RACKET_COLOR, 0, static_cast<int>(GameSaveData::RACKET_COLOR_TYPE::MAX))};
    }
    if (!isSound) return {};
    return record;
}

std::string SuspendRecord::ToString() const {
    using std::to_string;
    std::string text = to_string(area) + "," + to_string(points[0]) + "," + to_string(points[1]) + ",0,0";
    if (racket) text += "," + to_string(racket->no) + "," + to_string(racket->color);
    return text;
}

}  // namespace brisken
