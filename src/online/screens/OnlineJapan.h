#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class OnlineMain;
class ParticleSystem;
class Sprite;

// The lobby's map of Japan with its target cursor. While the search runs the cursor wanders from prefecture to
// prefecture; then it travels to the rival's, in an L, and on arrival hands the reveal back to the lobby, which zooms
// the map and plays its two effects through it. Steps are per frame.
class OnlineJapan : public Component {
public:
    Ref<OnlineMain> onlineMain;
    // A marker per prefecture in stored order, abroad last; the last one's goal is drawn from addressOtherObject.
    std::vector<Node> addressObject;
    std::vector<Node> addressOtherObject;
    Node target;      // the cursor
    Vec3 targetPos;   // the cursor's local position as driven
    Vec3 targetMove;  // its step a frame
    int address = 0;  // the prefecture aimed at
    bool MoveXFlg = false, MoveYFlg = false;
    bool MoveXEndFlg = true, MoveYEndFlg = true;  // a leg is done
    bool randomMode = false;
    float randomInterval = 0;  // seconds to the next random goal
    Ref<ParticleSystem> targetEffect, fadeEffect;
    Ref<Sprite> japan;  // the map picture, whose pivot the zoom moves under the cursor
    Vec2 addressPos;    // the cursor's goal

    // The cursor home and idle.
    void DefaultPos();
    // Leaves random mode for that prefecture; a number beyond the markers aims at the first.
    void SetAddress(int _address);
    // Reads the map's larger pictures ahead, so that the zoom that ends the search does not stall.
    void PrepareZoom();
    void Zoom();
    void StartTargetEffect();
    void StartFadeEffect();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void HeadFor(Node marker, float step);
    void RandomGoal();
    void Arrive();
};

}  // namespace brisken
