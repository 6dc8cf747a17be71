/*
 * Keeps its own count of the playing position and only tells the mixer what to sound. Play sets
 * both going, OnLateUpdate moves the count on and passes the current settings to the voice, and
 * Stop or disabling ends both.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"

namespace brisken {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), volume(other.volume), pitch(other.pitch), loop(other.loop) {}

void AudioSource::Play(float fromSeconds) {
    // Comes before the checks, so a Play that cannot start still silences the last sound.
    Stop();
    if (!clip || !IsLive()) return;
    const float start = std::max(fromSeconds, 0.f);
    if (start >= clip->Length() && !loop) return;

    playing = clip;
    // A looping clip of 2 seconds asked to start at 5 begins at 1.
    position = std::fmod(start, clip->Length());
    voice = Mixer::Get().Start(*clip, PlayPosition(), {volume, pitch, loop});
}

void AudioSource::Stop() {
    Mixer::Get().Stop(voice);
    playing = nullptr;
    position = 0;
}

bool AudioSource::IsPlaying() const {
    return playing != nullptr;
}

float AudioSource::PlayPosition() const {
    return static_cast<float>(position);
}

void AudioSource::OnLateUpdate() {
    if (!playing) return;
    Mixer::Get().Adjust(voice, {volume, pitch, loop});

    // A negative pitch holds the position still.
    position += Time::UnscaledDelta() * std::max(pitch, 0.f);
    if (position < playing->Length()) return;
    if (loop) {
        position = std::fmod(position, playing->Length());
    } else {
        // The device runs a little behind the frames, so its voice is left to ring out.
        playing = nullptr;
        position = 0;
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace brisken
