#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class GachaCapsuleList;
class RigidBody;
struct Material;

// One prize capsule: two lids on a free body. It holds no prize; the result only opens it.
class GachaCapsule : public Component {
public:
    int num = 0;
    Ref<RigidBody> Rigid;
    Node upperLid, lowerLid;
    Ref<GachaCapsuleList> capsuleList;
    int kindCapsule = 0;

    Ref<RigidBody> GetRigid() const { return Rigid; }
    void Init(Ref<GachaCapsuleList> _capsuleList, int _num, int _kind);
    void Freeze();
    void OutlineWorldSetting();  // the small capsules on the desk
    void OutlineUISetting();     // the enlarged capsule in the result panel
    void Open();
    void StopOpenCapsule();
    void OpenFive();
    void StopOpenFiveCapsule();
    void Jump();
};

}  // namespace brisken
