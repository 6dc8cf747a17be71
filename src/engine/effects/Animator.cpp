/*
 * Steps the current clip once per OnAnimate: it advances the time, poses the tracks' nodes, then
 * fires the events passed on the way. `current` holds the clip's index, and `playCount` changes
 * with each Play or Stop so that a running batch of events notices.
 */
#include "engine/effects/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Drawable.h"

namespace brisken {

void Animator::Play(std::string_view name) {
    current = IndexOf(name);
    time = 0;
    isAtStart = true;
    ++playCount;
    if (IsPlaying()) Pose(clips[current]);
}

void Animator::Stop() {
    current = NO_CLIP;
    ++playCount;
}

float Animator::Length(std::string_view name) const {
    const int index = IndexOf(name);
    return index == NO_CLIP ? 0 : clips[index].length;
}

void Animator::OnEnable() {
    if (playOnEnable) Play();
}

void Animator::OnAnimate() {
    if (!IsPlaying()) return;
    const AnimationClip& clip = clips[current];
    // The first step after Play doesn't advance the time. Its -1 lets events at time 0 pass the `>
    // before` test below.
    const float before = std::exchange(isAtStart, false) ? -1 : time;
    if (before >= 0) time += speed * (useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    const bool isOver = time >= clip.length;
    if (isOver) time = clip.length;
    Pose(clip);

    // Collected first and run last, because an action may call Play or Stop and so change the
    // state read here.
    std::vector<Action> due;
    for (const AnimationClip::Cue& cue : clip.events) {
        if (cue.time > before && cue.time <= time) due.push_back(cue.action);
    }
    if (isOver && clip.loop) {
        // The next step starts with `before` at 0 and would skip events at 0, so they're added
        // here. Time past the end is dropped.
        time = 0;
        for (const AnimationClip::Cue& cue : clip.events) {
            if (cue.time <= 0) due.push_back(cue.action);
        }
    } else if (isOver) {
        current = NO_CLIP;
    }

    // An event that plays or stops a clip drops the events after it.
    const int playsBefore = playCount;
    for (const Action& action : due) {
        if (playCount == playsBefore) action();
    }
}

int Animator::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < clips.size(); ++i) {
        // Without clips, even an empty name ends in the fault below, and Play then leaves nothing
        // playing.
        if (name.empty() || clips[i].name == name) return static_cast<int>(i);
    }
    Log::Fault("missing animation clip \"" + std::string(name) + "\" on " + node.Name());
    return NO_CLIP;
}

void Animator::Pose(const AnimationClip& clip) const {
    for (const AnimationClip::Track& track : clip.tracks) {
        const Node target = track.node;
        if (!target) continue;
        if (!track.position.IsEmpty()) target.SetLocalPosition(track.position.Evaluate(time));
        if (!track.euler.IsEmpty()) target.SetLocalEuler(track.euler.Evaluate(time));
        if (!track.scale.IsEmpty()) target.SetLocalScale(track.scale.Evaluate(time));
        if (!track.active.IsEmpty()) target.SetActive(track.active.Evaluate(time) >= 0.5f);
        if (track.alpha.IsEmpty()) continue;
        const float alpha = math::Clamp01(track.alpha.Evaluate(time));
        for (const Ref<Drawable>& drawable : target.GetAllInChildren<Drawable>(true)) drawable->SetAlpha(alpha);
    }
}

}  // namespace brisken
