/*
 * Gives access to the size and the four borders of a nine-slice sprite, one value at a time.
 * Nothing is stored here: each call reads or writes the sprite that GetSprite finds, so there must
 * be one.
 */
#pragma once

#include "frame/widgets/UiSpriteController.h"

namespace brisken {

// Wraps a nine-slice sprite. Make one with AddUiSprite<UiSlicedController>.
class UiSlicedController : public UiSpriteController {
public:
    Ref<Sprite> Sliced() const { return GetSprite(); }

    // Without the sprite's scale, unlike GetSize.
    Vec2 Dimensions() const { return Sliced()->Size(); }
    float DimensionsX() const { return Dimensions().x; }
    float DimensionsY() const { return Dimensions().y; }
    void SetDimensions(Vec2 size) { Sliced()->size = size; }
    // The size is written as a whole, so the current height is read and stored along with the new
    // width.
    void SetDimensionsX(float width) { SetDimensions({width, DimensionsY()}); }
    void SetDimensionsY(float height) { SetDimensions({DimensionsX(), height}); }

    float BorderLeft() const { return Border(LEFT); }
    float BorderTop() const { return Border(TOP); }
    float BorderRight() const { return Border(RIGHT); }
    float BorderBottom() const { return Border(BOTTOM); }
    void SetBorderLeft(float width) { SetBorder(LEFT, width); }
    void SetBorderTop(float width) { SetBorder(TOP, width); }
    void SetBorderRight(float width) { SetBorder(RIGHT, width); }
    void SetBorderBottom(float width) { SetBorder(BOTTOM, width); }

private:
    // These values index the sprite's array of borders, so their order must match it.
    enum Side { LEFT, TOP, RIGHT, BOTTOM };

    float Border(Side side) const;
    void SetBorder(Side side, float width);
};

}  // namespace brisken
