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

    const SoundFile file(clip->path);
    if (!file.IsUsable()) {
        Log::Fault(fmt::format("missing or unreadable clip \"{}\"", name));
        return nullptr;
    }
    clip->sampleRate = file.SampleRate();
    clip->length = static_cast<float>(file.FrameCount()) / file.SampleRate();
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
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    return mono;
}

}  // namespace brisken
