#include "engine/audio/SoundFile.h"

#include <algorithm>

namespace brisken {

SoundFile::SoundFile(const std::string& path) : file(sf_open(path.c_str(), SFM_READ, &info)) {
    // The length of a file that was cut short is unknown, and reads as the largest count.
    if (info.frames == SF_COUNT_MAX) info.frames = 0;
}

SoundFile::~SoundFile() {
    if (file) sf_close(file);
}

void SoundFile::Seek(float seconds) {
    if (IsUsable()) sf_seek(file, std::min(static_cast<sf_count_t>(seconds * info.samplerate), info.frames), SEEK_SET);
}

std::vector<float> SoundFile::ReadStereo(int64_t frames) {
    if (!IsUsable()) return {};
    std::vector<float> samples(frames * 2);
    samples.resize(sf_readf_float(file, samples.data(), frames) * 2);
    if (info.channels == 1) {
        for (size_t i = samples.size(); i-- > 0;) samples[i] = samples[i / 2];
    }
    return samples;
}

}  // namespace brisken
