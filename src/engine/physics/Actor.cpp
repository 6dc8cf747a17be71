/*
 * Mirrors a rigid body with its solid colliders, or a lone static collider, as one Bullet body.
 * The constructor builds a compound shape around the center of mass and adds the body to the
 * world, and the destructor takes it out again. For a step, ReadPose takes over a pose that the
 * game has written, Accelerate hands over the velocities, and WriteBack returns the result to the
 * component and its node. The last two need a RigidBody, and WriteBack relies on the pose that
 * Accelerate noted.
 */
#include "engine/physics/Actor.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"

namespace brisken {
namespace {

// Bounds the sum of all differences between two volumes, so that rounding in the world poses does
// not count as a new shape.
constexpr float SHAPE_TOLERANCE = 1e-3f;
constexpr float MIN_EXTENT = 1e-3f;
constexpr float MAX_MARGIN = 0.01f;  // Bullet rounds a box's edges by its margin
// A triangle's margin lies outside it, so what rests on one floats by this much.
constexpr float TRIANGLE_MARGIN = 0.002f;
constexpr float SLEEP_SPEED = 0.05f;

// Scale is not undone, so a piece keeps its world size and a change of scale shows up in Fits. A
// triangle's corners stay as they are, because they are relative to the piece's own center and
// rotation.
Volume InFrameOf(Node node, Volume volume) {
    const Quat undo = math::Inverse(node.Rotation());
    volume.center = undo * (volume.center - node.Position());
    volume.rotation = undo * volume.rotation;
    return volume;
}

std::vector<Volume> PiecesOf(Node owner, const Collider& collider) {
    std::vector<Volume> pieces;
    for (int i = 0, count = collider.PieceCount(); i < count; ++i)
        pieces.push_back(InFrameOf(owner, collider.WorldPiece(i)));
    return pieces;
}

bool IsSameShape(const Volume& a, const Volume& b) {
    // The dot product is taken without its sign, since q and -q are the same rotation.
    float difference = math::Distance(a.center, b.center) + math::Distance(a.core, b.core) +
                       std::abs(a.radius - b.radius) + (1 - std::abs(glm::dot(a.rotation, b.rotation)));
    if (a.shape == Volume::Core::Triangle) {
        for (int i = 0; i < 3; ++i) difference += math::Distance(a.corners[i], b.corners[i]);
    }
    return a.shape == b.shape && difference < SHAPE_TOLERANCE;
}

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    if (volume.shape == Volume::Core::Triangle) {
        const auto& [a, b, c] = volume.corners;
        auto triangle = std::make_unique<btTriangleShape>(ToBullet(a), ToBullet(b), ToBullet(c));
        triangle->setMargin(TRIANGLE_MARGIN);
        return triangle;
    }
    // Bullet wants the distance between the centers of the caps, not the full height. A capsule of
    // radius 0.5 and height 2 has a core.y of 0.5 and so passes 1.
    if (volume.radius > 0 && volume.core.y > 0)
        return std::make_unique<btCapsuleShape>(volume.radius, 2 * volume.core.y);
    if (volume.radius > 0) return std::make_unique<btSphereShape>(volume.radius);

    btVector3 extents = ToBullet(volume.core);
    // A flat box would have a zero extent, so each half extent is at least MIN_EXTENT.
    extents.setMax({MIN_EXTENT, MIN_EXTENT, MIN_EXTENT});
    std::unique_ptr<btConvexInternalShape> shape;
    if (volume.shape == Volume::Core::Cylinder) {
        shape = std::make_unique<btCylinderShape>(extents);
    } else {
        shape = std::make_unique<btBoxShape>(extents);
    }
    // The margin may take up at most half of the thinnest half extent: 0.5 gives 0.01, but 0.004
    // gives 0.002.
    shape->setMargin(std::min(MAX_MARGIN, extents[extents.minAxis()] / 2));
    return shape;
}

// How much of the body's mass a piece carries.
float WeightOf(const Volume& volume) {
    // The weight is the product of the half extents of a box around the piece. MIN_EXTENT keeps a
    // flat piece from weighing nothing, which could make the constructor divide by zero.
    const Vec3 reach =
        (volume.shape == Volume::Core::Triangle ? volume.GetBounds().size * 0.5f : volume.core + volume.radius) +
        MIN_EXTENT;
    return reach.x * reach.y * reach.z;
}

// 0 for each axis that the three constraint bits from `firstBit` up freeze, 1 for the others.
Vec3 FreeAxes(int constraints, int firstBit) {
    // The shift binds tighter than the &. With a firstBit of 2 and constraints of 8, only the
    // third test hits, which gives (1, 1, 0).
    return Vec3(!(constraints & firstBit), !(constraints & firstBit << 1), !(constraints & firstBit << 2));
}

}  // namespace

Actor::Actor(const Plan& plan, btDynamicsWorld& world)
    : owner(plan.owner),
      body(plan.body),
      world(world),
      layer(owner->node.GetLayer()),
      isDynamic(body && !body->isKinematic),
      mass(isDynamic ? body->mass : 0),
      chosenCenterOfMass(body ? body->chosenCenterOfMass : std::nullopt),
      poseVersion(owner->node.PoseVersion()) {
    float totalWeight = 0;
    for (Collider* collider : plan.solids) {
        const PartShape& part = parts.emplace_back(PartShape{collider, PiecesOf(owner->node, *collider)});
        for (const Volume& piece : part.pieces) {
            const float weight = WeightOf(piece);
            totalWeight += weight;
            // A running weighted mean: the first piece has a share of 1 and replaces the start
            // value. After weights of 1 and 3, the second piece counts for 3/4.
            centerOfMass = math::Mix(centerOfMass, piece.center, weight / totalWeight);
            shapes.push_back(MakeShape(piece));
            childParts.push_back(static_cast<int>(parts.size() - 1));
        }
    }
    if (chosenCenterOfMass) centerOfMass = *chosenCenterOfMass;
    // The children need a second pass, because their offsets depend on the final center of mass.
    // Bullet turns a body about its origin, so that is where the center has to lie.
    size_t child = 0;
    for (const PartShape& part : parts) {
        for (const Volume& piece : part.pieces)
            compound.addChildShape(ToBullet(piece.center - centerOfMass, piece.rotation), shapes[child++].get());
    }

    // Stays in use for a body without shapes, which can then still be turned by an impulse.
    btVector3 inertia(mass, mass, mass);
    if (isDynamic && !childParts.empty()) {
        // A box around the whole is near enough, but not for what rolls.
        const Volume& only = parts[0].pieces[0];
        const bool isPlainSphere = childParts.size() == 1 && only.IsPoint();
        // The cylinder's own inertia holds along its own axes and about its own center. It
        // therefore counts only when it is not turned against the owner and is centered on the
        // center of mass.
        const bool isPlainCylinder = childParts.size() == 1 && only.shape == Volume::Core::Cylinder &&
                                     IsSameShape(only, {centerOfMass, {}, only.core, 0, only.shape});
        (isPlainSphere || isPlainCylinder ? *shapes[0] : compound).calculateLocalInertia(mass, inertia);
    }

    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &compound, inertia);
    // There is no motion state, so poses go in and out by hand through ReadPose and WriteBack.
    info.m_startWorldTransform = OwnerPose();
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = SLEEP_SPEED;
    rigid = std::make_unique<btRigidBody>(info);
    rigid->setUserPointer(this);
    rigid->setFlags(0);  // no gyroscopic force: a spin should decay by its drag alone
    if (body && !isDynamic) rigid->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // Swept and kinematic bodies are kept from falling asleep by themselves.
    if (body && (body->isSwept || !isDynamic)) rigid->setActivationState(DISABLE_DEACTIVATION);
    if (body) body->centerOfMass = centerOfMass;
    world.addRigidBody(rigid.get());
    // The pose version was taken above, so this only sets friction and bounciness.
    ReadPose();
}

Actor::~Actor() {
    // The world holds a bare pointer, so the body has to leave it before the members are
    // destroyed. The world must outlive the actor.
    world.removeRigidBody(rigid.get());
}

// Compares whatever the constructor has built in. Friction and bounciness are left out, because
// ReadPose renews them. The order of the solids matters too.
bool Actor::Fits(const Plan& plan) const {
    const bool dynamic = plan.body && !plan.body->isKinematic;
    if (dynamic != isDynamic || (dynamic && plan.body->mass != mass) || plan.owner->node.GetLayer() != layer ||
        plan.solids.size() != parts.size() || (plan.body && plan.body->chosenCenterOfMass != chosenCenterOfMass)) {
        return false;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].collider.Get() != plan.solids[i]) return false;
        const Collider& collider = *plan.solids[i];
        const auto& pieces = parts[i].pieces;
        if (static_cast<int>(pieces.size()) != collider.PieceCount()) return false;
        for (size_t k = 0; k < pieces.size(); ++k) {
            // Both sides are in the owner's frame, so moving the owner changes nothing, while
            // moving a collider against its owner does.
            if (!IsSameShape(pieces[k], InFrameOf(plan.owner->node, collider.WorldPiece(static_cast<int>(k)))))
                return false;
        }
    }
    return true;
}

Ref<Collider> Actor::Part(int index) const {
    // With a single child, or an index outside the list, the answer is the first part, so the
    // actor needs at least one.
    const bool isKnown = childParts.size() > 1 && index >= 0 && index < static_cast<int>(childParts.size());
    return parts[isKnown ? childParts[index] : 0].collider;
}

btTransform Actor::OwnerPose() const {
    // Bullet's origin is the center of mass, not the node's position. An unturned owner at (0, 1,
    // 0) with its center at (0, 0.5, 0) gives (0, 1.5, 0). WriteBack undoes this.
    const Quat rotation = owner->node.Rotation();
    return ToBullet(owner->node.Position() + rotation * centerOfMass, rotation);
}

bool Actor::ReadPose() {
    if (!parts.empty()) {
        rigid->setFriction(parts[0].collider->friction);
        rigid->setRestitution(parts[0].collider->bounciness);
    }

    const uint32_t version = owner->node.PoseVersion();
    // WriteBack stores the version after its own writes, so a difference here means that something
    // else has moved the node.
    if (std::exchange(poseVersion, version) == version) return false;
    // Bullet takes a kinematic body's speed from how far it is from its last pose, which the second call resets.
    isDynamic ? rigid->setCenterOfMassTransform(OwnerPose()) : rigid->setWorldTransform(OwnerPose());
    // Until this call, the broadphase would still have the box of the old pose.
    world.updateSingleAabb(rigid.get());
    WakeUp();
    return true;
}

void Actor::Accelerate(Vec3 gravity, float delta) {
    RigidBody& state = *body;
    // Taken out at once, so that a push counts for one step only, even if the method returns
    // early.
    const RigidBody::Pending pending = std::exchange(state.pending, {});
    // One NaN or infinity in any term makes the sum non-finite too, so a single test covers all
    // four vectors.
    if (!math::IsFinite(state.velocity + state.angularVelocity + pending.acceleration + pending.angularImpulse)) {
        Log::Fault("the velocity of " + state.node.Name() + " is not finite");
        state.velocity = state.angularVelocity = {};
        return;
    }

    // Lets a sleeping body notice that its gravity or constraints have changed, for instance when
    // it should begin to fall.
    const bool settingsChanged = std::exchange(usedGravity, state.useGravity) != state.useGravity ||
                                 std::exchange(usedConstraints, state.constraints) != state.constraints;
    if (std::exchange(state.isSleepRequested, false)) {
        rigid->setLinearVelocity({0, 0, 0});
        rigid->setAngularVelocity({0, 0, 0});
        // Forced, because a plain setActivationState does not replace DISABLE_DEACTIVATION, which
        // swept bodies have.
        rigid->forceActivationState(ISLAND_SLEEPING);
        return;
    }
    if (!rigid->isActive()) {
        // The body sleeps on only while the component agrees and both its velocities are zero. A
        // velocity set by the game wakes it.
        if (state.isSleeping && !settingsChanged && state.velocity == math::ZERO && state.angularVelocity == math::ZERO)
            return;
        WakeUp();
    }
    // Sleep took away what kept it awake.
    if (state.isSwept) rigid->forceActivationState(DISABLE_DEACTIVATION);

    const Vec3 freeAxes = FreeAxes(state.constraints, RigidBody::FREEZE_POSITION_X);
    const Vec3 acceleration = pending.acceleration + (state.useGravity ? gravity : math::ZERO);
    // The factor also stops the solver from pushing the body along a frozen axis.
    rigid->setLinearFactor(ToBullet(freeAxes));
    // Dividing by the drag slows the body without ever turning it round. At speed 10, drag 1 and a
    // delta of 0.02 leave about 9.8, and even drag 100 leaves 3.3.
    rigid->setLinearVelocity(ToBullet(freeAxes * (state.velocity + acceleration * delta) / (1 + state.drag * delta)));

    const Vec3 freeTurns = FreeAxes(state.constraints, RigidBody::FREEZE_ROTATION_X);
    // An impulse acts at once, so unlike the acceleration it is not multiplied by delta.
    const Vec3 kick = FromBullet(rigid->getInvInertiaTensorWorld() * ToBullet(pending.angularImpulse));
    Vec3 spin = freeTurns * (state.angularVelocity + kick) / (1 + state.angularDrag * delta);
    // Shortens the spin but keeps its axis.
    if (math::Length(spin) > state.maxAngularVelocity) spin = math::Normalized(spin) * state.maxAngularVelocity;
    rigid->setAngularFactor(ToBullet(freeTurns));
    rigid->setAngularVelocity(ToBullet(spin));
    // WriteBack compares with this to see whether the step has moved the body.
    poseBeforeStep = rigid->getWorldTransform();
}

void Actor::WriteBack() {
    RigidBody& state = *body;
    state.isSleeping = !rigid->isActive();
    state.velocity = state.isSleeping ? math::ZERO : Velocity();
    state.angularVelocity = state.isSleeping ? math::ZERO : FromBullet(rigid->getAngularVelocity());
    // A sleeping body leaves its node's pose alone.
    if (state.isSleeping) return;

    // What has not moved is not written: the way through Bullet's floats would wear away a pose that the game holds.
    const btTransform& pose = rigid->getWorldTransform();
    const bool hasTurned = state.angularVelocity != math::ZERO;
    if (hasTurned) state.node.SetRotation(FromBullet(pose.getRotation()));
    if (hasTurned || pose.getOrigin() != poseBeforeStep.getOrigin()) {
        // Uses the node's rotation, which is either the one just written or, without a turn, the
        // game's own.
        state.node.SetPosition(CenterOfMass() - state.node.Rotation() * centerOfMass);
    }
    // Marks these writes as the actor's own, or the next ReadPose would take them for the game's.
    poseVersion = state.node.PoseVersion();
}

Vec3 Actor::Velocity() const {
    return FromBullet(rigid->getLinearVelocity());
}

Vec3 Actor::CenterOfMass() const {
    return FromBullet(rigid->getCenterOfMassPosition());
}

void Actor::MoveCenterOfMass(Vec3 position) {
    // Moves only Bullet's body and keeps its rotation. The node follows in WriteBack, which finds
    // the origin changed.
    rigid->setCenterOfMassTransform(btTransform(rigid->getWorldTransform().getBasis(), ToBullet(position)));
    world.updateSingleAabb(rigid.get());
}

}  // namespace brisken
