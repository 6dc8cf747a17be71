#pragma once

#include "frame/SingletonCustom.h"

namespace brisken {

// A crowd of flat spectators that bob up and down out of step.
class AudienceManager : public SingletonCustom<AudienceManager> {
public:
    enum class AnimType { NONE, NORMAL, EXCITE, VERY_EXCITE };

    std::vector<Node> AudienceObj;  // groups; each child of one is a spectator with a sprite
    bool isSwimsuit = false;

    void ChangePeopleAnim(AnimType type);
    void SetSwimsuit(bool swimsuit);

    void OnStart() override;

protected:
    void Resume() override;

private:
    void Cheer();

    std::vector<Node> peopleObj;
    std::vector<Vec3> initPos;
    AnimType animType = AnimType::NONE;
};

}  // namespace brisken
