/*
 * Advances the physics by one step and collects what touched. The collider pieces are listed as
 * members, from which the actors in Bullet's world are kept up to date; swept bodies are then put
 * at their first impact, Bullet solves, and contacts and triggers go into one list that is
 * reported last. Sweeps point into the list of members, so that list must not grow or be rebuilt
 * before they are finished.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>

#include "engine/physics/Actor.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/RigidBody2D.h"

namespace brisken {
namespace {

// Also how deep a swept body may graze a surface before it is held back.
constexpr float TOUCH_DISTANCE = 0.005f;
// A sweep stops this far inside what it hits, so that Bullet is sure to see the contact.
constexpr float SWEEP_BITE = 0.002f;
// Slower impacts do not bounce, or nothing would ever come to rest.
constexpr float BOUNCE_SPEED = 1;

// The cast is unchecked: whatever is put into Bullet's world must carry its Actor as user pointer.
const Actor& ActorOf(const btCollisionObject* object) {
    return *static_cast<const Actor*>(object->getUserPointer());
}

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxyA, btBroadphaseProxy* proxyB) const override {
        const Actor& a = ActorOf(static_cast<btCollisionObject*>(proxyA->m_clientObject));
        const Actor& b = ActorOf(static_cast<btCollisionObject*>(proxyB->m_clientObject));
        return (a.IsDynamic() || b.IsDynamic()) && PhysicsWorld::Get().DoLayersMeet(a.GetLayer(), b.GetLayer());
    }
};

// Standing solids and kinematic bodies count as still, whatever their velocity field says.
Vec3 VelocityOf(const RigidBody* body) {
    return body && !body->isKinematic ? body->velocity : math::ZERO;
}

}  // namespace

struct PhysicsWorld::Solver {
    Solver() {
        // Gravity is added per body in Step, so Bullet's own must be zero or it would act twice.
        world.setGravity({0, 0, 0});
        world.getSolverInfo().m_restitutionVelocityThreshold = BOUNCE_SPEED;
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // The general algorithm now and then misses a small sphere on a large box.
        boxAndSphere.m_swapped = true;
        // Bullet looks the algorithm up by the ordered pair of shape types, so both orders are
        // registered.
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereAndBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxAndSphere);
        // These callbacks are global to Bullet, not part of this world. They take the mean in
        // place of Bullet's product: frictions of 0.2 and 0.6 give 0.4.
        gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
            return (a->getFriction() + b->getFriction()) / 2;
        };
        gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
            return (a->getRestitution() + b->getRestitution()) / 2;
        };
    }

    // Members are destroyed in reverse order. The world holds pointers to the ones above it, so it
    // must stay last.
    PairFilter filter;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereAndBox, boxAndSphere;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

PhysicsWorld::PhysicsWorld() : solver(std::make_unique<Solver>()) {}

// Defined here because Solver and Actor are complete types only in this file. The actors are
// declared after the solver and so go first, while the world they were built with still exists.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::WakeAll() {
    for (const auto& actor : actors) actor->WakeUp();
}

// Writes the bit for both layers, so that DoLayersMeet gives the same answer in either order. An
// unchanged setting returns early and spares the rebuilding of the actors in the next step.
void PhysicsWorld::SetLayersMeet(Layer a, Layer b, bool meet) {
    if (DoLayersMeet(a, b) == meet) return;
    for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)}) {
        uint32_t& bits = ignoredLayers[static_cast<int>(own)].bits;
        bits = meet ? bits & ~LayerMask(other).bits : bits | LayerMask(other).bits;
    }
    actors.clear();  // Bullet filters a pair only when it first finds it
}

void PhysicsWorld::Step(float delta) {
    for (RigidBody2D* body : flatBodies) body->SetPosition(body->Position() + body->velocity * delta);
    // The actors are planned from the members, so these must be gathered first.
    GatherMembers();
    RefreshActors();

    std::vector<Sweep> sweeps;
    for (const auto& actor : actors) {
        if (!actor->IsDynamic()) continue;
        // Comes before the sweep, which needs the velocity that this step will use.
        actor->Accelerate(gravity, delta);
        if (!actor->body->isSwept) continue;
        // The first solid piece stands for the whole body in the sweep; a body without solids is
        // not swept.
        const auto member = std::ranges::find_if(
            members, [&](const Member& m) { return m.body == actor->body.Get() && !m.collider->isTrigger; });
        if (member != members.end()) sweeps.push_back(BeginSweep(*actor, *member, delta));
    }

    // With 0 substeps Bullet takes one step of exactly delta, with no clock or interpolation of
    // its own.
    if (!actors.empty()) solver->world.stepSimulation(delta, 0);

    for (const Sweep& sweep : sweeps) FinishSweep(sweep);
    FindContacts();
    for (const auto& actor : actors) {
        if (actor->IsDynamic()) actor->WriteBack();
    }
    // Comes after the write back, because it asks the colliders for their volumes again.
    FindTriggers();
    contacts.Report();
}

void PhysicsWorld::GatherMembers() {
    members.clear();
    for (Collider* collider : colliders) {
        // Such a collider stays in `colliders`, where casts and overlap tests still find it.
        if (collider->isQueryOnly) continue;
        RigidBody* body = collider->Body().Get();
        // Under a body that is not live, a solid counts as standing.
        if (body && !body->IsLive()) body = nullptr;
        for (int piece = 0, count = collider->PieceCount(); piece < count; ++piece) {
            const Volume volume = collider->WorldPiece(piece);
            members.push_back({collider, piece, body, volume, volume});
        }
    }
}

// Makes a plan for each body, with or without solids, and for each solid that has no body, then
// matches the plans with the existing actors. What fits is kept, the rest is removed, and plans
// left over become new actors.
void PhysicsWorld::RefreshActors() {
    std::vector<Actor::Plan> plans;
    for (RigidBody* body : bodies) plans.push_back({body, body});
    for (const Member& member : members) {
        // The actor takes the collider as a whole, so a mesh of 12 triangles is entered once, by
        // its piece 0.
        if (member.collider->isTrigger || member.piece > 0) continue;
        if (member.body) {
            // The search result is used unchecked: it relies on each live body being in `bodies`.
            std::ranges::find(plans, member.body, &Actor::Plan::body)->solids.push_back(member.collider);
        } else {
            plans.push_back({member.collider, nullptr, {member.collider}});
        }
    }

    // Whatever rested on something that went or moved must fall.
    bool isDisturbed = false;
    std::erase_if(actors, [&](const auto& actor) {
        const auto plan = std::ranges::find(plans, actor->owner.Get(), &Actor::Plan::owner);
        if (plan == plans.end() || !actor->Fits(*plan)) return isDisturbed = true;
        // `|=` does not stop early, so ReadPose runs for each kept actor even once something is
        // disturbed. A body that was moved does not count here, a standing solid does.
        isDisturbed |= actor->ReadPose() && !actor->body;
        plans.erase(plan);
        return false;
    });
    for (const Actor::Plan& plan : plans) actors.push_back(std::make_unique<Actor>(plan, solver->world));
    // Comes after the new actors are built, so they are woken too.
    if (isDisturbed) WakeAll();
}

bool PhysicsWorld::CanMeet(const Member& a, const Member& b) const {
    // Two members without a body both hold null and so never meet, just like two pieces of one
    // body.
    return a.body != b.body && DoLayersMeet(a.collider->node.GetLayer(), b.collider->node.GetLayer());
}

// A body that will hit something new in this step is put at the point of impact, where the solver turns its velocity.
// It also ends the step there, so that its contact handler sees where it landed.
PhysicsWorld::Sweep PhysicsWorld::BeginSweep(Actor& actor, const Member& member, float delta) {
    const Vec3 direction = math::Normalized(actor.Velocity());
    // At 30 units a second and a step of 0.02 the reach is 0.6. Each hit shortens it, so with
    // solids at 0.5 and 0.3 the body stops at 0.3.
    float reach = math::Length(actor.Velocity()) * delta;

    std::optional<Contact> first;
    for (const Member& other : members) {
        if (other.collider->isTrigger || !CanMeet(member, other)) continue;
        Contact contact{member.collider, other.collider};
        // What the body already rests or rolls on is left to the solver; otherwise it would be
        // stopped there again in each step.
        if (contacts.TouchedInLastStep(contact)) continue;

        // Cast finds nothing that touches from the start, so that case is settled here: moving
        // inwards is a hit at distance 0, moving away or along is none.
        std::optional<Volume::Gap> hit = member.start.GapTo(other.start);
        if (hit->distance > 0) {
            hit = member.start.Cast(direction, reach, other.start);
        } else if (math::Dot(hit->normal, direction) < 0) {
            hit->distance = 0;
        } else {
            continue;
        }
        if (!hit) continue;

        reach = hit->distance;
        contact.point = hit->point;
        contact.normal = hit->normal;
        // Taken before the solver turns the velocity: a ball falling at 10 onto a floor gives 10
        // upwards.
        contact.relativeVelocity = VelocityOf(other.body) - actor.Velocity();
        first = contact;
    }

    Sweep sweep{&actor, &member, actor.CenterOfMass()};
    if (first) {
        // The normal points from the solid to the body, so subtracting it goes inwards: a ball
        // that meets the floor after falling 0.3 ends 0.302 below its start.
        sweep.stop = sweep.from + direction * reach - first->normal * SWEEP_BITE;
        actor.MoveCenterOfMass(*sweep.stop);
        contacts.Add(*first);
    }
    return sweep;
}

// The solver may have sent the body another way than the one that was swept.
void PhysicsWorld::FinishSweep(const Sweep& sweep) {
    // The solver has moved the body on from the impact, so it is put back.
    if (sweep.stop) return sweep.actor->MoveCenterOfMass(*sweep.stop);

    const Vec3 way = sweep.actor->CenterOfMass() - sweep.from;
    const Vec3 direction = math::Normalized(way);
    float reach = math::Length(way);
    for (const Member& other : members) {
        if (other.collider->isTrigger || !CanMeet(*sweep.member, other)) continue;
        // The product below is how deep the rest of the way would lead into the surface. With 0.1
        // left, a slope of 0.02 gives 0.002 and is let pass, while a head-on hit gives 0.1 and
        // stops the body.
        const auto hit = sweep.member->start.Cast(direction, reach, other.start);
        // Grazing what it rolls on must not hold it back.
        if (!hit || -math::Dot(hit->normal, direction) * (reach - hit->distance) < TOUCH_DISTANCE) continue;
        reach = hit->distance;
        sweep.actor->MoveCenterOfMass(sweep.from + direction * reach);
    }
}

void PhysicsWorld::FindContacts() {
    for (int i = 0; i < solver->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *solver->dispatcher.getManifoldByIndexInternal(i);
        const Actor &a = ActorOf(manifold.getBody0()), &b = ActorOf(manifold.getBody1());
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            const btManifoldPoint& point = manifold.getContactPoint(k);
            // Bullet also keeps points whose surfaces are still apart; those beyond the limit are
            // no touch yet.
            if (point.getDistance() > TOUCH_DISTANCE) continue;
            // Bullet's normal on B points towards A, which matches the sweep: from the second
            // collider to the first.
            contacts.Add({a.Part(point.m_index0), b.Part(point.m_index1), false,
                          FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB),
                          VelocityOf(b.body.Get()) - VelocityOf(a.body.Get())});
        }
    }
}

void PhysicsWorld::FindTriggers() {
    for (Member& member : members) {
        // Members without a body keep their start volume as their end.
        if (member.body) member.end = member.collider->WorldPiece(member.piece);
    }

    // Catches what a test at the end of the step misses: a ball that moves 0.6 can start before a
    // trigger 0.1 thick and end behind it.
    const auto passedThrough = [](const Member& mover, const Member& other) {
        const Vec3 way = mover.end.center - mover.start.center;
        return mover.body && mover.body->isSwept &&
               mover.start.Cast(math::Normalized(way), math::Length(way), other.end);
    };
    for (const Member& trigger : members) {
        if (!trigger.collider->isTrigger) continue;
        // Other triggers are not left out, so two that overlap are added twice, once in each
        // order.
        for (const Member& other : members) {
            if (CanMeet(trigger, other) &&
                (other.end.Overlaps(trigger.end) || passedThrough(other, trigger) || passedThrough(trigger, other))) {
                contacts.Add({trigger.collider, other.collider, true});
            }
        }
    }
}

}  // namespace brisken
