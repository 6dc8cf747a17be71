#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace brisken {

// Two colliders that touch or, if one is a trigger, overlap.
struct Contact {
    Ref<Collider> a, b;
    bool isTrigger = false;
    Vec3 point;
    Vec3 normal;            // from b to a
    Vec3 relativeVelocity;  // of b, seen from a, before the solver

    bool IsSamePair(const Contact& other) const {
        return isTrigger == other.isTrigger && ((a == other.a && b == other.b) || (a == other.b && b == other.a));
    }
};

// Turns each step's contacts into enter, stay and exit callbacks.
class Contacts {
public:
    // A pair counts once in a step.
    void Add(const Contact& contact);
    bool TouchedInLastStep(const Contact& contact) const;
    void Report();

private:
    std::vector<Contact> current, previous;
};

}  // namespace brisken
