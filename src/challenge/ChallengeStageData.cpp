/*
 * Turns an area and stage number into the names of the stage's template and picture, and reads the
 * saved selection back. GetStageNum is the common range check: the name builders rest on it, and
 * callers get an empty string for a stage outside the catalogue.
 */
#include "challenge/ChallengeStageData.h"

#include <fmt/core.h>

#include "data/GameSaveData.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Sprite.h"

namespace brisken {

// An unknown area has 0 stages, so callers that compare a stage number with this result need no
// area check of their own.
int ChallengeStageData::GetStageNum(int _areaNum) const {
    if (_areaNum < 0 || _areaNum >= GetAreaNum()) return 0;
    return static_cast<int>(stageList[_areaNum].resName.size());
}

std::string ChallengeStageData::GetStageResourceName(int _areaNo, int _stageNo) const {
    if (_stageNo < 0 || _stageNo >= GetStageNum(_areaNo)) return {};
    // Area 1 with the name "Foo" gives "Stage/Area1/Foo".
    return fmt::format("{}{}/{}", CHALLENGE_STAGE_RES_ROOT, _areaNo, stageList[_areaNo].resName[_stageNo]);
}

bool ChallengeStageData::HasStageTemplate(int _areaNo, int _stageNo) const {
    const std::string name = GetStageResourceName(_areaNo, _stageNo);
    return !name.empty() && Templates::Find(name);
}

std::string ChallengeStageData::GetThumbnailName(int _areaNo, int _stageNo) const {
    if (_stageNo < 0 || _stageNo >= GetStageNum(_areaNo)) return {};
    return fmt::format("{}{}_{}", THUMBNAIL_PREFIX, _areaNo, stageList[_areaNo].resName[_stageNo]);
}

std::string ChallengeStageData::GetThumbnail(int _areaNo, int _stageNo) const {
    // The template comes first: a picture alone does not make a stage show up.
    if (!HasStageTemplate(_areaNo, _stageNo)) return {};
    std::string name = GetThumbnailName(_areaNo, _stageNo);
    return pictures::Exists(name) ? name : std::string();
}

int ChallengeStageData::GetSelectAreaNo() const {
    const int area = GameSaveData::GetSelectChallengeAreaNo();
    return area < GetAreaNum() ? area : 0;
}

int ChallengeStageData::GetSelectStageNo() const {
    const int stage = GameSaveData::GetSelectChallengeStageNo();
    // Compared with the area after its fallback, so the stage number fits the area that
    // GetSelectAreaNo returns.
    return stage < GetStageNum(GetSelectAreaNo()) ? stage : 0;
}

}  // namespace brisken
