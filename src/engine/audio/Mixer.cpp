/*
 * Plays voices through OpenAL, either on the default device or into memory. Start numbers each
 * voice and makes it from a decoded buffer or, for a longer clip, from the file's path; Step drops
 * the voices that report their end. Without a usable device `device` is null and nothing sounds,
 * though Start still hands out numbers.
 */
#include "engine/audio/Mixer.h"

#include <fcntl.h>
#include <unistd.h>

#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

namespace brisken {
namespace {

constexpr float LONGEST_DECODED_SECONDS = 1.5f;  // decoding a longer clip at once would cost a frame

constexpr ALCint MEMORY_FORMAT[] = {
    ALC_FORMAT_CHANNELS_SOFT,
    ALC_STEREO_SOFT,  //
    ALC_FORMAT_TYPE_SOFT,
    ALC_FLOAT_SOFT,  //
    ALC_FREQUENCY,
    Mixer::MEMORY_SAMPLE_RATE,  //
    0,
};

// Where there is no sound card, the sound libraries print a page of complaints that no switch of theirs turns off.
ALCdevice* OpenDeviceQuietly() {
    // This copy of the descriptor puts stderr back once the device has been opened.
    const int errors = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

}  // namespace

struct Mixer::Device {
    explicit Device(AudioOutput output) : isMemory(output == AudioOutput::Memory) {
        handle = isMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDeviceQuietly();
        if (handle) context = alcCreateContext(handle, isMemory ? MEMORY_FORMAT : nullptr);
        if (context) alcMakeContextCurrent(context);
    }

    ~Device() {
        // Voices go first: OpenAL refuses to delete a buffer that a source still uses, and the
        // deletions need the context current.
        voices.clear();
        for (const auto& [path, buffer] : decoded) alDeleteBuffers(1, &buffer);
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }

    // Each path is decoded once; its buffer is then shared by later voices and kept until the
    // device goes.
    ALuint BufferFor(const std::string& path) {
        const auto [entry, isNew] = decoded.try_emplace(path);
        if (isNew) entry->second = Voice::Decode(path);
        return entry->second;
    }

    bool isMemory;
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::string, ALuint> decoded;
    std::map<uint64_t, Voice> voices;
};

Mixer::Mixer(AudioOutput output) {
    if (output == AudioOutput::None) return;
    device = std::make_unique<Device>(output);
    // An opened device without a context counts as none, and its destructor closes the handle.
    if (!device->context) device = nullptr;
}

Mixer::~Mixer() = default;

uint64_t Mixer::Start(const AudioClip& clip, float fromSeconds, const VoiceSettings& settings) {
    // Numbers start at 1, so the 0 that a fresh AudioSource holds never names a voice.
    ++lastVoice;
    if (!device) return lastVoice;
    // A clip of exactly 1.5 seconds is still decoded at once.
    if (clip.Length() > LONGEST_DECODED_SECONDS) {
        device->voices.try_emplace(lastVoice, clip.Path(), fromSeconds, settings);
    } else {
        device->voices.try_emplace(lastVoice, device->BufferFor(clip.Path()), fromSeconds, settings);
    }
    return lastVoice;
}

void Mixer::Adjust(uint64_t voice, const VoiceSettings& settings) {
    if (!device) return;
    if (const auto found = device->voices.find(voice); found != device->voices.end()) found->second.Adjust(settings);
}

void Mixer::Stop(uint64_t voice) {
    if (device) device->voices.erase(voice);
}

void Mixer::Step() {
    if (!device) return;
    for (auto entry = device->voices.begin(); entry != device->voices.end();) {
        entry = entry->second.Step() ? std::next(entry) : device->voices.erase(entry);
    }
}

void Mixer::SetPaused(bool paused) {
    // A memory device moves on only when Render is called, so it needs no pausing.
    if (!device || device->isMemory) return;
    if (paused) {
        alcDevicePauseSOFT(device->handle);
    } else {
        alcDeviceResumeSOFT(device->handle);
    }
}

std::vector<float> Mixer::Render(int frames) {
    // Starts out as zeros, so without a memory device the caller gets silence of the asked length:
    // 200 floats for 100 frames.
    std::vector<float> samples(frames * 2);
    if (device && device->isMemory) alcRenderSamplesSOFT(device->handle, samples.data(), frames);
    return samples;
}

}  // namespace brisken
