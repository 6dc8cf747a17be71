#pragma once

#include <array>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace brisken {

// Now and then runs its object along local z, from one end of the line to the other.
class TrainScript : public Component {
public:
    enum class Dir { LEFT, RIGHT };  // toward larger z, toward smaller z

    Node trainObj;  // the body, which rattles
    std::vector<Ref<MeshRenderer>> trainMesh;
    std::array<Material, 2> trainMaterial;  // the usual livery and the rare one

    bool IsMoveTrain() const { return isMoveTrain; }

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { CancelAllCalls(); }  // or it would be heard on the next screen

private:
    void WaitAtEitherEnd(int minSeconds, int maxSeconds);
    void Depart();
    void Run();
    void PlaySound();

    bool isMoveTrain = false;
    float intervalCount = 0;
    int intervalTime = 0;
    Dir dirType = Dir::LEFT;
    bool isChangeColor = false;
};

}  // namespace brisken
