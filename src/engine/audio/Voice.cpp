#include "engine/audio/Voice.h"

#include <algorithm>

#include <AL/alext.h>

namespace brisken {
namespace {

// About a second and a half lies ready, which carries the music over the longest load.
constexpr int CHUNK_FRAMES = 8192;
constexpr size_t CHUNKS_AHEAD = 8;

ALuint MakeBuffer(const std::vector<float>& stereo, int sampleRate) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, stereo.data(), stereo.size() * sizeof(float), sampleRate);
    return buffer;
}

ALint SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

Voice::Voice() {
    alGenSources(1, &source);
    // Straight to the speakers: placing it in space would colour the sound and change its level.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::Voice(ALuint buffer, float fromSeconds, const VoiceSettings& settings) : Voice() {
    Adjust(settings);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(source);
}

Voice::Voice(const std::string& path, float fromSeconds, const VoiceSettings& settings) : Voice() {
    stream = std::make_unique<SoundFile>(path);
    if (fromSeconds > 0) stream->Seek(fromSeconds);
    Adjust(settings);
    for (size_t i = 0; i < CHUNKS_AHEAD / 2; ++i) QueueChunk();
    alSourcePlay(source);
}

Voice::~Voice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(queuedChunks.size(), queuedChunks.data());
}

ALuint Voice::Decode(const std::string& path) {
    SoundFile file(path);
    return MakeBuffer(file.ReadStereo(file.FrameCount()), file.SampleRate());
}

void Voice::Adjust(const VoiceSettings& settings) {
    loop = settings.loop;
    alSourcef(source, AL_GAIN, std::clamp(settings.volume, 0.f, 1.f));
    alSourcef(source, AL_PITCH, std::max(settings.pitch, 0.f));
    alSourcei(source, AL_LOOPING, loop && !stream);
}

bool Voice::Step() {
    // Read first: restarting a source that ran dry would replay any spent chunk still in its queue.
    const bool isPlaying = SourceValue(source, AL_SOURCE_STATE) == AL_PLAYING;
    if (!stream) return isPlaying;

    const int spent = SourceValue(source, AL_BUFFERS_PROCESSED);
    if (spent > 0) {
        alSourceUnqueueBuffers(source, spent, queuedChunks.data());
        alDeleteBuffers(spent, queuedChunks.data());
        queuedChunks.erase(queuedChunks.begin(), queuedChunks.begin() + spent);
    }
    // One chunk a frame, so that decoding never holds a frame up.
    if (queuedChunks.size() < CHUNKS_AHEAD) QueueChunk();
    if (queuedChunks.empty()) return false;
    if (!isPlaying) alSourcePlay(source);
    return true;
}

void Voice::QueueChunk() {
    std::vector<float> samples = stream->ReadStereo(CHUNK_FRAMES);
    if (samples.size() < CHUNK_FRAMES * 2 && loop) {
        stream->Seek(0);
        const std::vector<float> start = stream->ReadStereo(CHUNK_FRAMES);
        samples.insert(samples.end(), start.begin(), start.end());
    }
    if (samples.empty()) return;
    queuedChunks.push_back(MakeBuffer(samples, stream->SampleRate()));
    alSourceQueueBuffers(source, 1, &queuedChunks.back());
}

}  // namespace brisken
