#pragma once

#include <string>
#include <vector>

#include "frame/SingletonCustom.h"

namespace brisken {

class ChallengeStage;

// The catalogue of areas and their stage templates ("Stage/Area<area>/<name>", numbered from 0). It lives in the data
// scene, so it outlives the selection and the stage.
class ChallengeStageData : public SingletonCustom<ChallengeStageData> {
public:
    static constexpr const char* CHALLENGE_STAGE_RES_ROOT = "Stage/Area";

    struct StageData {
        std::vector<std::string> resName;  // the area's stage templates, in stage order
    };
    std::vector<StageData> stageList;

    int GetAreaNum() const { return static_cast<int>(stageList.size()); }
    int GetStageNum(int _areaNum) const;
    // The resource name of a stage's template; empty outside the catalogue.
    std::string GetStageResourceName(int _areaNo, int _stageNo) const;
};

}  // namespace brisken
