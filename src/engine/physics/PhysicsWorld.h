#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/physics/Contacts.h"

namespace brisken {

class Actor;
class RigidBody2D;

// Steps the bodies. Bullet finds and solves the contacts between solids; gravity, drag, sweeps and triggers are ours.
class PhysicsWorld : public Service<PhysicsWorld> {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    // The live components, which enter and leave these lists themselves.
    std::vector<Collider*> colliders;
    std::vector<RigidBody*> bodies;
    std::vector<RigidBody2D*> flatBodies;
    Vec3 gravity{0, -9.81f, 0};

    void Step(float delta);
    void WakeAll();
    void SetLayersMeet(Layer a, Layer b, bool meet);
    bool DoLayersMeet(Layer a, Layer b) const { return !ignoredLayers[static_cast<int>(a)].Has(b); }

private:
    struct Solver;

    // A collider, or one piece of it, that takes part in this step.
    struct Member {
        Collider* collider;
        int piece;
        RigidBody* body;
        Volume start;
        Volume end;
    };

    // The way of a swept body through this step.
    struct Sweep {
        Actor* actor;
        const Member* member;
        Vec3 from;
        std::optional<Vec3> stop;
    };

    void GatherMembers();
    void RefreshActors();
    bool CanMeet(const Member& a, const Member& b) const;
    Sweep BeginSweep(Actor& actor, const Member& member, float delta);
    void FinishSweep(const Sweep& sweep);
    void FindContacts();
    void FindTriggers();

    std::unique_ptr<Solver> solver;
    std::vector<std::unique_ptr<Actor>> actors;
    std::vector<Member> members;
    std::array<LayerMask, 32> ignoredLayers;
    Contacts contacts;
};

}  // namespace brisken
