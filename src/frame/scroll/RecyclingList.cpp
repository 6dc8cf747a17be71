#include "frame/scroll/RecyclingList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/scroll/ScrollManager.h"

namespace brisken {

void RecyclingList::SetContentHeight(float height) {
    contentHeight = std::max(0.f, height);
    if (!scrollView) return;
    scrollView->InitData();
    const Vec3 start = scrollView->GetScrollObj().LocalPosition();
    const float atStart = isSetUp ? startY : start.y;
    // The end lies above the start: the content rises as the list goes down.
    scrollView->SetEndAnchorPos({start.x, atStart + std::max(0.f, contentHeight - viewSize.y), start.z});
}

float RecyclingList::GetContentHeight() const {
    return contentHeight;
}

int RecyclingList::IndexOf(Node row) const {
    const auto found = std::ranges::find(rows, row);
    return found == rows.end() ? 0 : indices[found - rows.begin()];
}

void RecyclingList::RefreshItems() {
    PlaceRows(true);
}

void RecyclingList::OnStart() {
    if (std::exchange(isSetUp, true)) return;
    if (!content) content = scrollView ? scrollView->GetScrollObj() : node;
    startY = content.LocalPosition().y;
    if (scrollView) SetContentHeight(contentHeight);

    // One more row than the view holds, and one for a row half out at each end.
    const int count = itemSize > 0 ? static_cast<int>(std::ceil(viewSize.y / itemSize)) + 2 : 1;
    for (int i = 0; i < count && rowTemplate; ++i) {
        rows.push_back(Instantiate(rowTemplate, content));
        indices.push_back(std::numeric_limits<int>::min());
    }
    if (const Ref<RecyclingListSetup> setup = content.Get<RecyclingListSetup>()) setup->OnPostSetupItems();
    PlaceRows(true);
}

void RecyclingList::OnLateUpdate() {
    PlaceRows(false);
}

// The row of index i is the pool's row i modulo its size, so the rows that scroll out at one end come round at the
// other, and a row that keeps its index is left alone.
void RecyclingList::PlaceRows(bool refill) {
    if (rows.empty() || !content) return;
    const int count = static_cast<int>(rows.size());
    const float scrolled = content.LocalPosition().y - startY;
    const int first = itemSize > 0 ? static_cast<int>(std::floor((scrolled - topPadding) / itemSize)) : 0;
    for (int index = first; index < first + count; ++index) {
        const int slot = ((index % count) + count) % count;
        if (indices[slot] == index && !refill) continue;
        indices[slot] = index;
        const Node row = rows[slot];
        const Vec3 at = row.LocalPosition();
        row.SetLocalPosition({at.x, -(topPadding + itemSize * (static_cast<float>(index) + 0.5f)), at.z});
        onUpdateItem(index, row);
    }
}

}  // namespace brisken
