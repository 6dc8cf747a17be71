#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

class DrawList;

// Anything a camera draws. Disabling the component hides it.
// A 2D camera draws from far z to near z and, at equal z, in tree order: a child over its parent, a later sibling
// over an earlier one. A 3D camera draws opaque things first, then the rest from far to near.
class Drawable : public Component {
public:
    // Sorts before distance does: a higher queue is drawn later.
    int renderQueue = 0;
    // Sprites and texts show from both sides unless this is set; then their back, the side that the object's
    // +z axis points out of, shows nothing, as the far face of a turning plate should.
    bool oneSided = false;

    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    float GetAlpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    // Both also work on an inactive object.
    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const;

    virtual void Submit(DrawList& list) = 0;
};

enum class Blend { Opaque, Alpha, Additive };

}  // namespace brisken
