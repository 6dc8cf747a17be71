/*
 * Puts together a clipped vertical list. The view node carries the mask, the ScrollManager and the
 * RecyclingList, and its child Content is what the ScrollManager moves and the list is given for
 * its rows. No rows are made here: the template and the measures are only handed over.
 */
#include "engine/ui/Mask.h"
#include "frame/kit/Kit.h"
#include "frame/scroll/RecyclingList.h"
#include "frame/scroll/ScrollManager.h"

namespace brisken::kit {
namespace {

// A flick slows to this share of its speed in a second.
constexpr float LIST_DECELERATION = 0.135f;

}  // namespace

Ref<RecyclingList> ScrollList(Node parent, const ScrollListOptions& options) {
    const Node view = parent.AddChild("ScrollList", options.at);
    const Ref<Mask> mask = view.Add<Mask>();
    mask->size = options.size;
    // Content starts at the middle of the view's top edge, so that rows can run downwards from
    // there.
    const Node content = view.AddChild("Content", {0, options.size.y / 2});

    const Ref<ScrollManager> scroll = view.Add<ScrollManager>();
    scroll->scrollObj = content;
    scroll->scrollTypeVertical = ScrollManager::SCROLL_TYPE::UP;
    scroll->scrollTypeHorizon = ScrollManager::SCROLL_TYPE::NONE;
    scroll->effectiveNeedLength = {0, 10};
    scroll->scrollOverLength = {};
    scroll->isElastic = true;
    scroll->decelerationRate = LIST_DECELERATION;
    // Taken from the content once it is placed, so the two agree.
    scroll->endPos = content.LocalPosition();
    const Vec2 half = options.size / 2.f;
    // Measured from the view's centre: a view of 600 by 800 gives 400, -400, -300 and 300.
    scroll->scrollTourchArea = {.top = half.y, .bottom = -half.y, .left = -half.x, .right = half.x};

    const Ref<RecyclingList> list = view.Add<RecyclingList>();
    list->scrollView = scroll;
    list->content = content;
    list->rowTemplate = options.row;
    list->itemSize = options.itemSize;
    list->viewSize = options.size;
    list->topPadding = options.topPadding;
    return list;
}

}  // namespace brisken::kit
