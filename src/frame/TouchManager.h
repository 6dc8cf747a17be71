#pragma once

#include <array>

#include "frame/SingletonCustom.h"

namespace brisken {

class Camera;
class TouchArea;

// This frame's fingers in layout units, read before any other frame step. A finger's number is its place in the
// frame's list, so it changes when an earlier finger lifts.
class TouchManager : public SingletonCustom<TouchManager> {
public:
    enum class TOUCH_TYPE { DOWN, MOVE, UP, MAX };  // MAX: no touch; as an argument, the current phase

    struct Hit {
        Ref<TouchArea> collider;  // empty over free space
    };

    static constexpr int TOUCH_MAX = 4;

    Ref<Camera> myCamera;

    void SetCamera(Ref<Camera> camera) { myCamera = camera; }

    bool TouchFlg(int fingerNo = 0) const { return !CheckTouchFlg(TOUCH_TYPE::MAX, fingerNo); }
    bool CheckTouchDown(int fingerNo = 0) const { return CheckTouchFlg(TOUCH_TYPE::DOWN, fingerNo); }
    bool CheckTouchMove(int fingerNo = 0) const { return CheckTouchFlg(TOUCH_TYPE::MOVE, fingerNo); }
    bool CheckTouchUp(int fingerNo = 0) const { return CheckTouchFlg(TOUCH_TYPE::UP, fingerNo); }
    bool CheckTouchFlg(TOUCH_TYPE type, int fingerNo = 0) const { return fingers.at(fingerNo).mTouchType == type; }
    int GetTouchCount() const;
    bool IsMultiTouch() const;

    // The position last recorded in that phase.
    Vec3 GetTouchPos(TOUCH_TYPE type = TOUCH_TYPE::MAX, int fingerNo = 0) const;
    Vec3 GetTouchPosPrev(TOUCH_TYPE type = TOUCH_TYPE::MAX, int fingerNo = 0) const;
    Vec3 GetTouchPosToNativeScale(TOUCH_TYPE type = TOUCH_TYPE::MAX, int fingerNo = 0) const;
    // It keeps its last value once the finger lifts.
    Vec3 GetDeltaPos(int fingerNo = 0) const { return fingers.at(fingerNo).mTouchDeltaPos; }
    Vec3 GetMouseDeltaPos() const { return GetDeltaPos(0); }
    bool CheckTouchInArea(Vec2 center, Vec2 size, int fingerNo = 0) const;

    // It keeps its last value once the finger lifts.
    const Hit& GetHitObj(int fingerNo = 0) const { return fingers.at(fingerNo).mHitObj; }
    bool CheckHitObject(Node checkObj, int fingerNo = 0) const;
    // The same through another camera; a 3D one sees the physics colliders.
    bool CheckHitObject(Ref<Camera> checkCamera, Node checkObj, int fingerNo = 0) const;

    // From where the finger went down to where it last moved.
    float MoveLength(int fingerNo = 0) const;
    Vec2 MoveVec2Length(int fingerNo = 0) const;
    Vec3 MoveDir(int fingerNo = 0) const;

    static float Length(Vec3 a, Vec3 b) { return math::Distance(a, b); }
    static float Length(Vec3 v) { return math::Length(v); }
    static Vec2 DirVec2(Vec3 a, Vec3 b) { return math::Normalized(Vec2(b - a)); }
    static Vec3 DirVec3(Vec3 a, Vec3 b) { return math::Normalized(b - a); }
    static float Rot(Vec3 a, Vec3 b);  // degrees anticlockwise from +x, 0 up to 360

    void OnUpdate() override;
    int StepOrder() const override { return -200; }

private:
    struct Finger {
        TOUCH_TYPE mTouchType = TOUCH_TYPE::MAX;
        Vec3 mTouchPos[3];
        Vec3 mTouchPosPrev, mTouchDeltaPos;
        Hit mHitObj;

        Vec3& In(TOUCH_TYPE phase) { return mTouchPos[static_cast<int>(phase)]; }
        Vec3 In(TOUCH_TYPE phase) const { return mTouchPos[static_cast<int>(phase)]; }
        Vec3 Travel() const { return In(TOUCH_TYPE::MOVE) - In(TOUCH_TYPE::DOWN); }
        void Record(TOUCH_TYPE phase, Vec3 position);
    };

    std::array<Finger, TOUCH_MAX> fingers;
};

}  // namespace brisken
