#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "frame/SingletonCustom.h"

namespace brisken {

class MeshRenderer;
class RacketScript;

// The catalogue of racket models, by racket number. An unknown number gives model 0.
class RacketListManager : public SingletonCustom<RacketListManager> {
public:
    struct ResNameData {
        std::string resName;
    };

    std::vector<ResNameData> racketResName;

    int GetRacketNum() const { return static_cast<int>(racketResName.size()); }
    // These three read a hidden specimen of the model, built on first use.
    Ref<RacketScript> GetRacketScript(int no);
    SharedMesh GetMeshFilter(int no);
    Ref<MeshRenderer> GetMeshRenderer(int no);
    Node InstantiateObj(int no, Vec3 pos, Quat rot, Node parent);

    // How large the lists draw racket `no`: `size` is that of racket 0, and every other racket is scaled to about its
    // length, then by its table row's size correction and `factor`.
    Vec3 ListSize(int no, Vec3 size, float factor);
    // A model of racket `no` under `parent`, posed as the lists pose it: ListSize(no, size, factor), turned by its
    // row's pose, its middle along the shaft on the parent's origin moved by the row's display offset times
    // `offsetFactor`, at local z `z`, and in colour `color` where one is given.
    Node PlaceModel(int no, Node parent, Vec3 size, float factor, float offsetFactor, float z,
                    std::optional<int> color = std::nullopt);

    // The racket numbers in the order in which lists show them.
    const std::vector<int>& GetSelectOrder();
    int CheckOrderInsert(int orderNo) const;

private:
    struct OrderInsertData {
        int orderNo;
        std::vector<int> insertNo;  // follow straight after orderNo
    };

    int KnownNumber(int no) const;
    Node Specimen(int no);

    Node shelf;
    std::vector<Node> objList;
    std::vector<OrderInsertData> selectOrderInsertData{
        {0, {1,  2,  3,  4,  5,  18, 19, 20, 21, 22, 13, 6,  23, 24, 7,  25, 26, 8,  27, 28, 9,
             29, 30, 10, 31, 32, 11, 33, 34, 12, 35, 36, 14, 37, 38, 15, 39, 40, 16, 17, 52, 53,
             54, 55, 56, 57, 58, 59, 60, 61, 50, 51, 41, 42, 43, 44, 45, 46, 47, 48, 49}}};
    std::vector<int> selectOrderData;
};

}  // namespace brisken
