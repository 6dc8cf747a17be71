/*
 * Holds the tweens and moves them on, frame by frame. Request adds an entry, Step passes the live
 * ones to Advance, which begins the motion after the delay and applies the eased share, and
 * FinishLeg ends it or sets up the next round. Entries are only marked as ended along the way and
 * are erased at the end of Step, so callbacks can request and stop tweens freely.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace brisken {

Tween::Kind TweenRunner::Entry::GetKind() const {
    switch (operation) {
        case Operation::MoveTo:
        case Operation::MoveBy: return Tween::Kind::Move;
        case Operation::ScaleTo: return Tween::Kind::Scale;
        case Operation::RotateTo:
        case Operation::RotateBy: return Tween::Kind::Rotate;
        case Operation::ColorTo: return Tween::Kind::Color;
        case Operation::Value: return Tween::Kind::Value;
        default: return Tween::Kind::Shake;
    }
}

void TweenRunner::Request(Node node, Operation operation, TweenParams params, Begin begin) {
    if (!node) throw EmptyHandle("followed an empty handle: a tween's object");
    // Value tweens keep their from, to and callback outside the stored parameters, so two
    // different ones could compare equal.
    if (operation != Operation::Value) {
        for (const auto& entry : entries) {
            if (!entry->isEnded && entry->node == node && entry->operation == operation && entry->params == params)
                return;
        }
    }

    // Each entry has its own place on the heap, so references held by Step and by motions survive
    // the growth of the list.
    Entry& entry = *entries.emplace_back(new Entry{node, operation, std::move(params), std::move(begin)});
    // A delay counts up to 0: 0.5 seconds start at -0.5.
    entry.elapsed = -std::max(entry.params.delay, 0.f);
    if (entry.elapsed == 0) ReplaceRivalsOf(entry);
}

// A rival still in its delay is spared; it takes over in turn when that ends.
void TweenRunner::ReplaceRivalsOf(const Entry& entry) {
    if (entry.operation == Operation::Value) return;
    for (const auto& rival : entries) {
        const bool isPastItsDelay = rival->elapsed >= 0;
        rival->isEnded |=
            rival.get() != &entry && rival->node == entry.node && rival->operation == entry.operation && isPastItsDelay;
    }
}

void TweenRunner::ForEach(const std::function<void(Entry&)>& visit) {
    for (const auto& entry : entries) {
        if (!entry->isEnded && entry->node) visit(*entry);
    }
}

void TweenRunner::Step() {
    // Tweens that callbacks request take their first step in the next frame.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        Entry& entry = *entries[i];
        if (entry.isEnded || entry.isPaused || !entry.node || !entry.node.IsActive()) continue;
        if (!Guarded([&] { Advance(entry); })) entry.isEnded = true;
    }
    std::erase_if(entries, [](const auto& entry) { return entry->isEnded || !entry->node; });
}

void TweenRunner::Advance(Entry& entry) {
    const TweenParams& params = entry.params;
    const float delta = params.ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    // While time stands still nothing begins either, not even a tween without delay.
    if (delta == 0) return;
    // The frame of the request does not count: its time had passed before the tween was asked for.
    if (std::exchange(entry.isClockRunning, true)) entry.elapsed += delta;
    if (entry.elapsed < -Time::ROUNDING) return;

    // The order matters: rivals end first, then onStart may still place the object, and only then
    // does `begin` read the start value.
    if (!entry.motion.apply) {
        entry.elapsed = 0;
        ReplaceRivalsOf(entry);
        params.onStart();
        entry.motion = entry.begin(entry.node, params);
        const bool bySpeed = params.speed && *params.speed > 0;
        entry.duration = bySpeed ? entry.motion.distance / *params.speed : params.time;
    }

    // A duration of 0 counts as over at once, which also keeps it out of the division.
    const bool isLegOver = entry.elapsed >= entry.duration - Time::ROUNDING;
    const float fraction = isLegOver ? 1 : static_cast<float>(entry.elapsed / entry.duration);
    // onStart may have stopped this very tween, and so may the motion's own callback, hence the
    // second test below.
    if (!entry.isEnded) entry.motion.apply(EaseValue(params.ease, entry.isReversed ? 1 - fraction : fraction));
    if (isLegOver && !entry.isEnded) FinishLeg(entry);
}

void TweenRunner::FinishLeg(Entry& entry) {
    const LoopType loop = entry.params.loop;
    const bool isShake = entry.GetKind() == Tween::Kind::Shake;
    entry.elapsed = 0;
    // Set before onComplete, so that the callback can request the same tween again without it
    // being dropped as a repeat.
    entry.isEnded = loop == LoopType::none;
    if (loop == LoopType::pingPong && !isShake) entry.isReversed = !entry.isReversed;
    // Other looping tweens do not report their rounds.
    if (entry.isEnded || isShake) entry.params.onComplete();
}

}  // namespace brisken
