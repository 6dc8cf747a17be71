#pragma once

#include <string>
#include <vector>

#include "frame/SingletonCustom.h"

namespace brisken {

class StageScript;

// The catalogue of desk stages, by stage number.
class StageListManager : public SingletonCustom<StageListManager> {
public:
    struct StageData {
        std::string stageName;
        std::string thumbnail;  // a picture
        std::string resName;    // the template is "Stage/" + resName
    };

    int deskAcceNum = 5;
    std::vector<StageData> stageDataList;

    int GetStageNum() const { return static_cast<int>(stageDataList.size()); }
    int GetDeskAcceNum() const { return deskAcceNum; }
    const std::string& GetStageName(int no) const { return stageDataList.at(no).stageName; }
    const std::string& GetThumbnail(int no) const { return stageDataList.at(no).thumbnail; }

    // A hidden specimen of the stage, built on first use.
    Ref<StageScript> GetStagePref(int no);
    Ref<StageScript> GetStageScript(int no) { return GetStagePref(no); }
    Ref<StageScript> InstantiateObj(int no, Vec3 pos, Quat rot, Node parent);

private:
    Node shelf;
    std::vector<Ref<StageScript>> stageListPref;
};

}  // namespace brisken
