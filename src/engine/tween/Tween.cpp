/*
 * Turns each request into a motion and hands it to the TweenRunner. A public function passes its
 * parameters on with a Begin function, which the runner calls once the delay is over; that one
 * reads the start values and returns a function of the share, along with the distance that SPEED
 * needs. Stop, Pause and Resume only set flags on the runner's entries, which its next step obeys.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Random.h"
#include "engine/core/Spline.h"
#include "engine/render/Drawable.h"
#include "engine/tween/TweenRunner.h"

namespace brisken::Tween {
namespace {

using Motion = TweenRunner::Motion;
using Operation = TweenRunner::Operation;
using Entry = TweenRunner::Entry;

// A vector of a node that can be tweened.
struct Channel {
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3) const;

    Vec3 Get(Node node) const { return (node.*get)(); }
    void Set(Node node, Vec3 value) const { (node.*set)(value); }
};

constexpr Channel LOCAL_SCALE{&Node::LocalScale, &Node::SetLocalScale};

Channel PositionOf(const TweenParams& params) {
    return params.isLocal ? Channel{&Node::LocalPosition, &Node::SetLocalPosition}
                          : Channel{&Node::Position, &Node::SetPosition};
}

Channel AnglesOf(const TweenParams& params) {
    return params.isLocal ? Channel{&Node::LocalEuler, &Node::SetLocalEuler} : Channel{&Node::Euler, &Node::SetEuler};
}

// The request's vector; axes that it does not name come from `others`.
Vec3 Requested(const TweenParams& params, Vec3 others) {
    // A single axis wins over the vector: POSITION {1, 2, 3} with Y = 5 gives {1, 5, 3}.
    const Vec3 base = params.vector.value_or(others);
    return {params.x.value_or(base.x), params.y.value_or(base.y), params.z.value_or(base.z)};
}

// The inverse of Requested: the named axes come from `named`.
Vec3 WithNamedAxes(const TweenParams& params, Vec3 others, Vec3 named) {
    if (params.vector) return named;
    return {params.x ? named.x : others.x, params.y ? named.y : others.y, params.z ? named.z : others.z};
}

// The end is returned as it is, so that a finished tween stands exactly on its target, free of
// rounding.
template <class T>
T Blended(const T& from, const T& to, float share) {
    return share == 1 ? to : math::Mix(from, to, share);
}

// The parameters belong to the tween's entry, which outlives its motion.
Motion Glide(Node node, const TweenParams& params, Channel channel, Vec3 to) {
    const Vec3 from = channel.Get(node);
    // The axes that were not named are read afresh at each step, so something else can move Y
    // while this moves X. With the start value they would be pulled back.
    return {[=, &params](float share) {
                channel.Set(node, WithNamedAxes(params, channel.Get(node), Blended(from, to, share)));
            },
            math::Distance(from, to)};
}

Motion FollowPath(Node node, const TweenParams& params) {
    const Channel channel = PositionOf(params);
    std::vector<Vec3> path = params.path;
    // The path starts where the object is, unless its first point is that very place; otherwise
    // the object would jump.
    if (path.front() != channel.Get(node)) path.insert(path.begin(), channel.Get(node));

    // Measured along straight lines between the points, not along the spline.
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += math::Distance(path[i - 1], path[i]);
    // Four points make three segments, so a share of 0.5 asks for the spline at 1.5.
    const auto segments = static_cast<float>(path.size() - 1);
    return {[=](float share) { channel.Set(node, SplinePoint(path, share * segments)); }, length};
}

Motion BeginMoveTo(Node node, const TweenParams& params) {
    if (!params.path.empty()) return FollowPath(node, params);
    const Channel channel = PositionOf(params);
    return Glide(node, params, channel, Requested(params, channel.Get(node)));
}

Motion BeginMoveBy(Node node, const TweenParams& params) {
    const Channel channel = PositionOf(params);
    // Turned into the object's axes once, so a rotation during the tween does not bend its way.
    const Vec3 amount = (params.isLocal ? node.LocalRotation() : node.Rotation()) * Requested(params, math::ZERO);
    // Each step adds only what is new since the last: shares of 0.25 and then 0.75 add a quarter
    // and then a half. When the share falls, in a ping-pong or at the restart of a loop, the
    // difference is negative and leads back.
    return {[=, covered = 0.f](float share) mutable {
                channel.Set(node, channel.Get(node) + amount * (share - std::exchange(covered, share)));
            },
            math::Length(amount)};
}

Motion BeginScaleTo(Node node, const TweenParams& params) {
    return Glide(node, params, LOCAL_SCALE, Requested(params, node.LocalScale()));
}

// Shifts each target angle by whole turns until it is at most 180 degrees away. From 350 to 10 the
// delta is -340, which rounds to -1 turn, so the target becomes 370 and the object turns by 20.
// Targets of 360 or more, either way, are left alone.
Motion BeginRotateTo(Node node, const TweenParams& params) {
    const Channel channel = AnglesOf(params);
    const Vec3 from = channel.Get(node);
    Vec3 to = Requested(params, from);
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(to[axis]) >= 360) continue;
        const float delta = to[axis] - from[axis];
        if (std::abs(delta) > 180) to[axis] -= 360 * std::round(delta / 360);
    }
    return Glide(node, params, channel, to);
}

// Scales the angles before making a rotation of them; a blend of the two end rotations would lose
// full turns. Each step starts from the first rotation, so other turning in the meantime is
// overwritten.
Motion BeginRotateBy(Node node, const TweenParams& params) {
    const Quat from = node.LocalRotation();
    const Vec3 amount = Requested(params, math::ZERO);
    return {[=](float share) { node.SetLocalRotation(from * math::Euler(amount * share)); }, math::Length(amount)};
}

// The drawables and their colors are gathered once, so children added later are not reached.
Motion BeginColorTo(Node node, const TweenParams& params) {
    std::vector<std::pair<Ref<Drawable>, Color>> starts;
    for (const Ref<Drawable>& drawable : node.GetAllInChildren<Drawable>(true))
        starts.emplace_back(drawable, drawable->GetColor());

    return {[starts = std::move(starts), &params](float share) {
        for (const auto& [drawable, from] : starts) {
            if (!drawable) continue;
            // ALPHA wins over the alpha of COLOR. Without COLOR only the alpha is written, which
            // leaves other changes of the color in place.
            Color to = params.color.value_or(from);
            to.a = params.alpha.value_or(to.a);
            const Color now = Blended(from, to, share);
            params.color ? drawable->SetColor(now) : drawable->SetAlpha(now.a);
        }
    }};
}

// Each offset is taken from the resting value, so the shakes do not add up. An amount of 10 at a
// share of 0.75 stays within 2.5 either way, and at 1 nothing is left of it.
Motion Shake(Node node, const TweenParams& params, Channel channel) {
    const Vec3 rest = channel.Get(node);
    const Vec3 amount = Requested(params, math::ZERO);
    return {[=](float share) {
        Vec3 offset = amount * (1 - share);
        for (int axis = 0; axis < 3; ++axis) offset[axis] *= Random::Cosmetic().Range(-1.f, 1.f);
        channel.Set(node, rest + offset);
    }};
}

void Request(Node node, Operation operation, TweenParams params, TweenRunner::Begin begin) {
    TweenRunner::Get().Request(node, operation, std::move(params), std::move(begin));
}

// Jumps to the requested vector, and gives the request that leads back.
TweenParams JumpAway(Node node, TweenParams params, Channel channel) {
    // Read before the jump, which happens at once, even if the way back has a delay. With x at 3,
    // a request for X = 10 puts the object at 10 and returns X = 3.
    const Vec3 home = channel.Get(node);
    channel.Set(node, Requested(params, home));
    if (params.vector) params.vector = home;
    if (params.x) params.x = home.x;
    if (params.y) params.y = home.y;
    if (params.z) params.z = home.z;
    return params;
}

void ForEachOf(Node node, const std::function<void(Entry&)>& visit) {
    TweenRunner::Get().ForEach([&](Entry& entry) {
        if (entry.node == node) visit(entry);
    });
}

}  // namespace

void MoveTo(Node node, TweenParams params) {
    Request(node, Operation::MoveTo, std::move(params), BeginMoveTo);
}

void MoveFrom(Node node, TweenParams params) {
    // Copied rather than moved, because PositionOf reads the same parameters and the order of
    // arguments is not fixed.
    MoveTo(node, JumpAway(node, params, PositionOf(params)));
}

void MoveBy(Node node, TweenParams params) {
    Request(node, Operation::MoveBy, std::move(params), BeginMoveBy);
}

void ScaleTo(Node node, TweenParams params) {
    Request(node, Operation::ScaleTo, std::move(params), BeginScaleTo);
}

void ScaleFrom(Node node, TweenParams params) {
    ScaleTo(node, JumpAway(node, std::move(params), LOCAL_SCALE));
}

void RotateTo(Node node, TweenParams params) {
    Request(node, Operation::RotateTo, std::move(params), BeginRotateTo);
}

void RotateBy(Node node, TweenParams params) {
    Request(node, Operation::RotateBy, std::move(params), BeginRotateBy);
}

void ColorTo(Node node, TweenParams params) {
    Request(node, Operation::ColorTo, std::move(params), BeginColorTo);
}

void ColorTo(Node node, Color color, float time) {
    ColorTo(node, {COLOR = color, TIME = time});
}

// The motion is made here, since Request keeps only the TweenParams part and drops from, to and
// onUpdate. The type_identity_t stops T from being deduced, so it is named or float.
template <class T>
void ValueTo(Node node, std::type_identity_t<ValueTweenParams<T>> params) {
    const Motion motion{[from = params.from, to = params.to, report = params.onUpdate](float share) {
        report(Blended(from, to, share));
    }};
    Request(node, Operation::Value, std::move(params), [motion](Node, const TweenParams&) { return motion; });
}

// The template's body is visible only here, so a further type needs its own line.
template void ValueTo<float>(Node, ValueTweenParams<float>);
template void ValueTo<Vec3>(Node, ValueTweenParams<Vec3>);
template void ValueTo<Color>(Node, ValueTweenParams<Color>);

void ShakePosition(Node node, TweenParams params) {
    // The default easeOutExpo is at 0.97 by half time, which would leave only 3% of the shake.
    params.ease = Ease::linear;
    Request(node, Operation::ShakePosition, std::move(params),
            [](Node shaken, const TweenParams& request) { return Shake(shaken, request, PositionOf(request)); });
}

void ShakeRotation(Node node, TweenParams params) {
    params.ease = Ease::linear;
    Request(node, Operation::ShakeRotation, std::move(params),
            [](Node shaken, const TweenParams& request) { return Shake(shaken, request, AnglesOf(request)); });
}

// Marks the entries and leaves their removal to the runner's step, so a callback can call it while
// the runner goes through them. onComplete is not called.
void Stop(Node node) {
    ForEachOf(node, [](Entry& entry) { entry.isEnded = true; });
}

void Stop(Node node, Kind kind) {
    // Plain assignment cannot revive an ended tween, because ForEach passes over those.
    ForEachOf(node, [kind](Entry& entry) { entry.isEnded = entry.GetKind() == kind; });
}

void StopWithChildren(Node node) {
    TweenRunner::Get().ForEach([&](Entry& entry) { entry.isEnded = entry.node.IsWithin(node); });
}

void StopAll() {
    TweenRunner::Get().ForEach([](Entry& entry) { entry.isEnded = true; });
}

// A paused delay stands still too. Tweens requested afterwards are not paused.
void Pause(Node node) {
    ForEachOf(node, [](Entry& entry) { entry.isPaused = true; });
}

void Resume(Node node) {
    ForEachOf(node, [](Entry& entry) { entry.isPaused = false; });
}

// Counts waiting and paused tweens as well.
int Count(Node node) {
    int count = 0;
    ForEachOf(node, [&](Entry&) { ++count; });
    return count;
}

}  // namespace brisken::Tween
