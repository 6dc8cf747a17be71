/*
 * Tells the components on both sides of a contact when it begins, lasts and ends. During a step,
 * Add gathers the pairs in current. Report then compares them with previous, the pairs of the step
 * before, sends the callbacks and makes current the new previous. TouchedInLastStep therefore
 * speaks of the step before only until Report runs.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/physics/RigidBody.h"

namespace brisken {
namespace {

struct Callbacks {
    void (Component::*collision)(const Collision&);
    void (Component::*trigger)(Collider&);
};

constexpr Callbacks ENTER{&Component::OnCollisionEnter, &Component::OnTriggerEnter};
constexpr Callbacks STAY{&Component::OnCollisionStay, &Component::OnTriggerStay};
constexpr Callbacks EXIT{&Component::OnCollisionExit, &Component::OnTriggerExit};

bool Holds(const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::any_of(contacts, [&](const Contact& other) { return other.IsSamePair(contact); });
}

Node PartyOf(const Collider& collider) {
    const Ref<RigidBody> body = collider.Body();
    return body ? body->node : collider.node;
}

// A callback may add components, so the list is asked for again each time.
template <class Call>
void TellComponents(Node node, Call call) {
    for (size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        if (component.IsLive()) Guarded([&] { call(component); });
    }
}

void TellParty(Collider& own, Collider& other, const Contact& contact, float side, Callbacks callbacks) {
    const Node party = PartyOf(own);
    if (contact.isTrigger) {
        const auto call = [&](Component& component) { (component.*callbacks.trigger)(other); };
        // A trigger on a child object is told on its own node first, then on the body's node.
        if (own.isTrigger && own.node != party) TellComponents(own.node, call);
        TellComponents(party, call);
    } else {
        // The contact is stored as a sees it, so a side of -1 turns the normal and the velocity
        // round for b.
        const Collision collision{&other, PartyOf(other), contact.point, contact.normal * side,
                                  contact.relativeVelocity * side};
        TellComponents(party, [&](Component& component) { (component.*callbacks.collision)(collision); });
    }
}

void Tell(const Contact& contact, Callbacks callbacks) {
    // If either collider is gone or no longer live, neither side hears anything, not even an exit.
    if (!contact.a || !contact.b || !contact.a->IsLive() || !contact.b->IsLive()) return;
    TellParty(*contact.a, *contact.b, contact, 1, callbacks);
    TellParty(*contact.b, *contact.a, contact, -1, callbacks);
}

}  // namespace

void Contacts::Add(const Contact& contact) {
    // The first contact of a pair wins, so its point and normal are the ones reported.
    if (!Holds(current, contact)) current.push_back(contact);
}

bool Contacts::TouchedInLastStep(const Contact& contact) const {
    return Holds(previous, contact);
}

void Contacts::Report() {
    // A sweep ends at the first solid, so the triggers on its way were met earlier.
    std::stable_partition(current.begin(), current.end(), [](const Contact& contact) { return contact.isTrigger; });
    for (const Contact& contact : current) Tell(contact, Holds(previous, contact) ? STAY : ENTER);
    for (const Contact& contact : previous) {
        if (!Holds(current, contact)) Tell(contact, EXIT);
    }
    // Only now, because the search for exits still needs both lists.
    previous.swap(current);
    current.clear();
}

}  // namespace brisken
