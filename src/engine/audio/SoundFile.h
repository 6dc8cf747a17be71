#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <sndfile.h>

namespace brisken {

// An open sound file of one or two channels, read from front to back.
class SoundFile {
public:
    struct Facts {
        int sampleRate = 0, channels = 0;
        int64_t frames = 0;
    };
    // What opening an Ogg Vorbis file would tell, from its first and last pages alone, many times faster than opening
    // it. Nothing for any other file, and for one that does not end with its stream's last page.
    static std::optional<Facts> Peek(const std::string& path);

    explicit SoundFile(const std::string& path);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    bool IsUsable() const { return file && info.frames > 0 && info.channels <= 2; }
    int SampleRate() const { return info.samplerate; }
    int64_t FrameCount() const { return info.frames; }

    void Seek(float seconds);
    // Left and right samples in turn, whatever the file has. Fewer frames than asked for at its end.
    std::vector<float> ReadStereo(int64_t frames);

private:
    SF_INFO info{};
    SNDFILE* file;
};

}  // namespace brisken
