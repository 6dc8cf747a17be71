/*
 * Draws a share chart from filled sprites, each cloned from the plate and turned to begin where
 * the one before it ends. Init rebuilds the slices and restarts the sweep, a routine that raises
 * the fill of the roulette mask from 0 to 1. Delete clears the slices and leaves the mask closed.
 */
#include "online/screens/OnlinePieChart.h"

#include <algorithm>

#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "online/screens/OnlineRanking.h"

namespace brisken {
namespace {

constexpr float WHOLE = 100;  // the shares are percentages
constexpr float REVEAL_STEP = 0.01f, REVEAL_WAIT = 0.01f;
constexpr char SLICE_NAME[] = "Slice";

}  // namespace

void OnlinePieChart::DestroySlices() {
    for (const Node& child : roulette->node.Children()) {
        if (child.Name() != PLATE_NAME) child.Destroy();
    }
}

void OnlinePieChart::Init(std::vector<float> sizeList, int allData) {
    DestroySlices();
    // A day without a record has nothing to share out: no slice, and no division by its total.
    if (allData > 0 && !sizeList.empty()) {
        const float perCent = static_cast<float>(allData) / WHOLE;
        const int last = std::min<int>(SLICE_NUM, static_cast<int>(sizeList.size())) - 1;
        float rest = WHOLE;
        for (int i = 0; i <= last; ++i) {
            // The last slice takes what is left, so its own size is not read. With allData 50, a
            // first size of 20 gives 20 / 0.5 = 40, a fill of 0.4, and the second slice then
            // starts at -144 degrees.
            const float share = i == last ? rest : sizeList[i] / perCent;
            const Node slice = plate.Clone();
            // DestroySlices spares whatever bears the plate's name, so a copy must not keep it.
            slice.SetName(SLICE_NAME);
            slice.SetParent(roulette->node, false);
            slice.SetLocalPosition({0, 0, plate.LocalPosition().z});
            slice.SetLocalScale(math::ONE);
            // Each starts where the ones before it end, clockwise from the top.
            slice.SetLocalEuler({0, 0, -360 * (WHOLE - rest) / WHOLE});
            if (const Ref<Sprite> sprite = slice.Get<Sprite>()) {
                sprite->fillAmount = share / WHOLE;
                sprite->color = SliceColor(i);
            }
            slice.SetActive(true);
            rest -= share;
            if (!(rest > 0)) break;
        }
    }
    roulette->fillAmount = 1;
    // Two sweeps at once would both raise the same fill.
    StopRoutine(reveal);
    reveal = StartRoutine(Reveal());
}

Color OnlinePieChart::SliceColor(int i) const {
    const std::vector<Color>& colors = onlineRanking->RankingColor;
    return i >= 0 && i < std::ssize(colors) ? colors[i] : colors::WHITE;
}

Routine OnlinePieChart::Reveal() {
    roulette->fillAmount = 0;
    while (roulette->fillAmount < 1) {
        roulette->fillAmount = std::min(1.f, roulette->fillAmount + REVEAL_STEP);
        co_await Seconds(REVEAL_WAIT);
    }
}

bool OnlinePieChart::IsRevealing() const {
    return IsRunning(reveal);
}

void OnlinePieChart::Delete() {
    DestroySlices();
    // Stopped before the fill is cleared, or the sweep's next step would raise it again.
    StopRoutine(reveal);
    roulette->fillAmount = 0;
}

}  // namespace brisken
