#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class GachaCapsuleList;
class MeshRenderer;
class RigidBody;

// One prize capsule: two lids on a free body. It holds no prize; the result only opens it.
class GachaCapsule : public Component {
public:
    // Outline widths in the model's own units. On the desk it stands at a quarter of its size and should look like
    // the desk's props; in the result panel it should look like the rackets there.
    static constexpr float OUTLINE_WORLD = 0.04f;
    static constexpr float OUTLINE_UI = 0.02f;
    static constexpr float SHAKE_AMOUNT = -0.3f;
    static constexpr float SHAKE_TIME = 0.6f, SHAKE_TIME_FIVE = 0.3f;
    static constexpr float LID_TIME = 2.5f, LID_TURN_TIME = 0.05f;
    // A single draw's lids leave the tallest screen; a five-draw's stay in sight above the racket and below its words.
    static constexpr float LID_TRAVEL = 16, LID_TRAVEL_FIVE = 7;
    static constexpr float POP_DELAY = 0.1f, POP_TIME = 0.5f, POP_HOLD = 0.7f;
    static constexpr float JUMP_IMPULSE = 2, JUMP_TORQUE = 0.05f, JUMP_TIME = 0.3f;

    int num = 0;
    Ref<RigidBody> Rigid;
    Node upperLid, lowerLid;
    Ref<GachaCapsuleList> capsuleList;
    int kindCapsule = 0;
    bool jumpWaitFlg = false;
    // The renderers of the first two children, whose outlines are set; each capsule has its own.
    Ref<MeshRenderer> mat1, mat2;

    void OnCreate() override;
    Ref<RigidBody> GetRigid() const { return Rigid; }
    void Init(Ref<GachaCapsuleList> _capsuleList, int _num, int _kind);
    void Freeze();
    void OutlineWorldSetting();  // the small capsules on the desk
    void OutlineUISetting();     // the enlarged capsule in the result panel
    void Open();
    void StopOpenCapsule();
    void OpenFive();
    void StopOpenFiveCapsule();
    void OpenCapsule();
    void OpenFiveCapsule();
    void Jump();
    bool IsOpening() const { return IsRunning(open) || IsRunning(openFive); }

private:
    Routine PopIn();
    Routine Opening(bool isFive);
    Routine JumpRoutine();
    void FlyLids(float travel);
    void SetOutline(float width);

    RoutineId open{}, openFive{};
};

}  // namespace brisken
