#pragma once

#include <vector>

#include "engine/scene/Templates.h"

namespace brisken {

class ScrollManager;

// What fills a RecyclingList's rows, on the list's content. The list calls OnPostSetupItems once it has made its
// rows; whoever subscribes OnUpdateItem to the list's onUpdateItem then hears of every row that takes an index.
class RecyclingListSetup : public Component {
public:
    virtual void OnPostSetupItems() = 0;
    virtual void OnUpdateItem(int index, Node row) = 0;
};

// A vertical list of many rows of one height, which makes only as many rows from its template as its view can show
// and hands a row a new index whenever the scrolling brings it round. A ScrollManager moves the content, whose local y
// grows as the list goes down; row i stands topPadding + itemSize * i below the content's top, and indices may lie
// beyond either end of what the setup holds. A row's origin is its centre. Rows beyond the view are clipped.
class RecyclingList : public Component {
public:
    Ref<ScrollManager> scrollView;  // an elastic one, over `content`
    Node content;                   // the rows' parent, at the view's top when the list is at its start
    Template rowTemplate;
    float itemSize = 80;  // from one row's top to the next
    Vec2 viewSize;        // what shows at once, below the content's start
    float topPadding = 0;

    // Also for a row that is filled again, so a listener added twice changes nothing.
    Event<int, Node> onUpdateItem;

    // The scroll range for a content of this height: it ends where the content's bottom meets the view's.
    void SetContentHeight(float height);
    float GetContentHeight() const;
    // Gives every row its index again, as after a change of what the setup holds.
    void RefreshItems();

    void OnStart() override;
    void OnLateUpdate() override;

    // The rows made, in no particular order, and the index each holds.
    const std::vector<Node>& Rows() const { return rows; }
    int IndexOf(Node row) const;

private:
    void PlaceRows(bool refill);

    std::vector<Node> rows;
    std::vector<int> indices;
    float startY = 0;
    float contentHeight = 0;
    bool isSetUp = false;
};

}  // namespace brisken
