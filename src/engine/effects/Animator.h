#pragma once

#include <string>

#include "engine/effects/Curve.h"
#include "engine/scene/Component.h"

namespace brisken {

struct AnimationClip {
    // Channels without keys are left alone. Poses are local.
    struct Track {
        Node node;
        Keyframes<Vec3> position, euler, scale;
        Curve alpha;   // of everything drawn on and below the node
        Curve active;  // the node is active from 0.5 up
    };

    struct Cue {
        float time;
        Action action;
    };

    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> events;
};

// Plays one keyframe clip at a time, and holds its last pose.
class Animator : public Component {
public:
    std::vector<AnimationClip> clips;
    bool playOnEnable = false;  // restarts the first clip
    bool useUnscaledTime = false;
    float speed = 1;

    // An empty name stands for the first clip. On an inactive object the clip waits at its start.
    void Play(std::string_view name = {});
    void Stop();
    bool IsPlaying() const { return current != NO_CLIP; }
    float Length(std::string_view name = {}) const;

    void OnEnable() override;
    void OnAnimate() override;

private:
    static constexpr int NO_CLIP = -1;

    int IndexOf(std::string_view name) const;
    void Pose(const AnimationClip& clip) const;

    int current = NO_CLIP;
    float time = 0;
    bool isAtStart = false;
    int playCount = 0;
};

}  // namespace brisken
