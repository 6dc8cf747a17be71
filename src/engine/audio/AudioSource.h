#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace brisken {

// A sound of assets/sounds, named by its path without ".ogg". Loading is cheap: it is decoded when first heard, and
// long ones are streamed.
class AudioClip {
public:
    // A missing or unreadable clip is a fault and gives null.
    static std::shared_ptr<AudioClip> Load(std::string_view name);

    const std::string& Name() const;
    float Length() const;  // in seconds
    // The whole clip, mixed down to one channel.
    std::vector<float> DecodeMono() const;
    int SampleRate() const;
};

// Plays one clip at a time, and stops when it is disabled. IsPlaying follows the clip's length on the unscaled clock,
// with or without a sound device.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    void Play(float fromSeconds = 0);
    void Stop();
    bool IsPlaying() const;
    float PlayPosition() const;
};

}  // namespace brisken
