#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    const std::string& Path() const { return path; }

private:
    std::string name, path;
    float length = 0;
    int sampleRate = 0;
};

}  // namespace brisken
