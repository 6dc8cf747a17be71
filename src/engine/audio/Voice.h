#pragma once

#include <memory>
#include <string>
#include <vector>

#include <AL/al.h>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundFile.h"

namespace brisken {

// One sound on its way to the device.
class Voice {
public:
    // Plays a decoded sound. The buffer must outlive the voice.
    Voice(ALuint buffer, float fromSeconds, const VoiceSettings& settings);
    // Streams a file.
    Voice(const std::string& path, float fromSeconds, const VoiceSettings& settings);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // A new buffer with the whole file in it.
    static ALuint Decode(const std::string& path);

    void Adjust(const VoiceSettings& settings);
    // False once it has ended.
    bool Step();

private:
    Voice();
    void QueueChunk();

    ALuint source = 0;
    bool loop = false;
    std::unique_ptr<SoundFile> stream;
    std::vector<ALuint> queuedChunks;  // oldest first
};

}  // namespace brisken
