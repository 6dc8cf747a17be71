#include "frame/kit/Kit.h"
#include "frame/scroll/RecyclingList.h"

namespace brisken::kit {

Ref<RecyclingList> ScrollList(Node, const ScrollListOptions&) {
    return {};
}

}  // namespace brisken::kit
