#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace brisken {

// Plays one clip at a time, and stops when it is disabled. IsPlaying follows the clip's length on the unscaled clock,
// with or without a sound device.
class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);  // the copy is silent

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    // Starts over when it is already playing.
    void Play(float fromSeconds = 0);
    void Stop();
    bool IsPlaying() const;
    float PlayPosition() const;

    void OnLateUpdate() override;
    void OnDisable() override;

private:
    std::shared_ptr<AudioClip> playing;
    double position = 0;
    uint64_t voice = 0;
};

}  // namespace brisken
