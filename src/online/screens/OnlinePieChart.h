#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

class Mask;
class OnlineRanking;

// A chart's pie: a slice for each of the first five entries and one for the rest, copies of a template under a
// radial mask that sweeps across them to reveal them.
class OnlinePieChart : public Component {
public:
    static constexpr int SLICE_NUM = 6;
    static constexpr char PLATE_NAME[] = "Plate";  // the template's; its copies are named otherwise

    Ref<OnlineRanking> onlineRanking;
    Ref<Mask> roulette;  // the slices are its children
    Node plate;          // the slice template, a child of roulette

    // The slices' sizes, and their total; a total of 0 makes no slice.
    void Init(std::vector<float> sizeList, int allData);
    void Delete();
    // While the mask sweeps across the slices.
    bool IsRevealing() const;

private:
    RoutineId reveal = RoutineId::None;

    void DestroySlices();
    Color SliceColor(int i) const;
    Routine Reveal();
};

}  // namespace brisken
