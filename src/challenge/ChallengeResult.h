#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

// What a stage ends with: cleared or failed, the area's reward, and the ways on.
class ChallengeResult : public Component {
public:
    void ShowResult(bool _clear);
    void SetInvisibleScreenShotObj(const std::vector<Node>& objs);
};

}  // namespace brisken
