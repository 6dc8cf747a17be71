#pragma once

#include <vector>

#include "rally/field/CourtBoxes.h"

namespace brisken {

class DeskGraffiti;

// The desk with its boxes and props. Its node stands on the floor, under the middle of the net.
class DeskScript : public Component {
public:
    std::vector<Node> arrayAreaObj;                 // the props whose fall a suspended match remembers
    std::vector<Node> arrayObjFront, arrayObjBack;  // those scattered between areas; children of the desk
    CourtBoxes deskColList, courtSize, serviceCourtSize;

    Ref<BoxCollider> DeskColFront() const { return deskColList[0]; }
    Ref<BoxCollider> DeskColBack() const { return deskColList[1]; }
    const CourtBoxes& DeskColList() const { return deskColList; }
    void SetDeskColList(const CourtBoxes& halves) { deskColList = halves; }
    const CourtBoxes& CourtSize() const { return courtSize; }
    const CourtBoxes& ServiceCourtSize() const { return serviceCourtSize; }

    // How far beyond a line a thing of that size still counts as in.
    static constexpr float LineMargin(float size) { return 0.45f * size; }

    // Positions are in the world, and sides are racket numbers. The margin widens a court everywhere but at the net.
    bool IsInCourt(Vec3 pos, int side, float margin) const;
    bool IsNearNet(Vec3 pos, int side) const;
    bool IsOverDesk(Vec3 pos) const;

    void CreateDesk(int no);
    void CreateGraffiti(int no, Node createAnchor);
    void DestroyGraffiti();

    void SetDrop(const CourtBoxes& arrayDropCol);
    std::vector<int> GetFallObjectIdx() const;
    // Removes a prop that had fallen when the match was suspended.
    void SetSuspendResume(int idx);

private:
    Node deskObj;
    Ref<DeskGraffiti> deskGraffiti;
};

}  // namespace brisken
