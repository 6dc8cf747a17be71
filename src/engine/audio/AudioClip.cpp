/*
 * Describes a sound file by its name, length and rate without keeping its samples. Load tries a
 * cheap look at the headers first and opens the file in full only when that does not do, and
 * DecodeMono reads the file anew on every call.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/core.h>

#include "engine/audio/SoundFile.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace brisken {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->path = Assets::Path(fmt::format("sounds/{}.ogg", name));

    // Opening every clip in full would hold up the game's start by a tenth of a second.
    std::optional<SoundFile::Facts> facts = SoundFile::Peek(clip->path);
    if (!facts || facts->channels < 1 || facts->channels > 2) {
        const SoundFile file(clip->path);
        if (!file.IsUsable()) {
            Log::Fault(fmt::format("missing or unreadable clip \"{}\"", name));
            return nullptr;
        }
        facts = {.sampleRate = file.SampleRate(), .frames = file.FrameCount()};
    }
    clip->sampleRate = facts->sampleRate;
    // 22050 frames at 44100 a second give 0.5 seconds.
    clip->length = static_cast<float>(facts->frames) / facts->sampleRate;
    return clip;
}

const std::string& AudioClip::Name() const {
    return name;
}

float AudioClip::Length() const {
    return length;
}

int AudioClip::SampleRate() const {
    return sampleRate;
}

std::vector<float> AudioClip::DecodeMono() const {
    SoundFile file(path);
    const std::vector<float> stereo = file.ReadStereo(file.FrameCount());
    std::vector<float> mono(stereo.size() / 2);
    // ReadStereo gives a mono file as equal pairs, so the average leaves it unchanged: 0.5 and 0.5
    // give 0.5.
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    return mono;
}

}  // namespace brisken
