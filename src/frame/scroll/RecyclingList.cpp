#include "frame/scroll/RecyclingList.h"

namespace brisken {

void RecyclingList::SetContentHeight(float) {}

float RecyclingList::GetContentHeight() const {
    return 0;
}

void RecyclingList::RefreshItems() {}

void RecyclingList::OnStart() {}

void RecyclingList::OnLateUpdate() {}

}  // namespace brisken
