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
    static constexpr const char* THUMBNAIL_PREFIX = "challenge_";  // then the area, "_" and the stage's name

    struct StageData {
        std::vector<std::string> resName;  // the area's stage templates, in stage order
    };
    std::vector<StageData> stageList;

    int GetAreaNum() const { return static_cast<int>(stageList.size()); }
    int GetStageNum(int _areaNum) const;
    // The resource name of a stage's template; empty outside the catalogue.
    std::string GetStageResourceName(int _areaNo, int _stageNo) const;
    // Whether that template is registered, so that the stage can be built.
    bool HasStageTemplate(int _areaNo, int _stageNo) const;
    // The stage's picture for the selection, read without building the stage: empty while the stage has no template
    // or no picture.
    std::string GetThumbnail(int _areaNo, int _stageNo) const;
    // The picture's name, whether or not it exists yet.
    std::string GetThumbnailName(int _areaNo, int _stageNo) const;

    // The chosen area and stage as saved. A damaged save that names no stage of the catalogue reads as 0.
    int GetSelectAreaNo() const;
    int GetSelectStageNo() const;
};

}  // namespace brisken
