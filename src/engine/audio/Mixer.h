#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Service.h"

namespace brisken {

class AudioClip;

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

// Makes the audio sources heard. The game's logic never learns anything from it, so it plays alike without a device.
class Mixer : public Service<Mixer> {
public:
    static constexpr int MEMORY_SAMPLE_RATE = 44100;

    explicit Mixer(AudioOutput output);
    ~Mixer();

    bool IsSilent() const { return device == nullptr; }

    // Gives the voice's number. Calls for a voice that has ended do nothing.
    uint64_t Start(const AudioClip& clip, float fromSeconds, const VoiceSettings& settings);
    void Adjust(uint64_t voice, const VoiceSettings& settings);
    void Stop(uint64_t voice);

    // Feeds the streams and frees the voices that have ended. Called once a frame.
    void Step();
    void SetPaused(bool paused);

    // For AudioOutput::Memory: the next frames of the mix, left and right samples in turn.
    std::vector<float> Render(int frames);

private:
    struct Device;

    std::unique_ptr<Device> device;  // null when silent
    uint64_t lastVoice = 0;
};

}  // namespace brisken
