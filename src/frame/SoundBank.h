#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class AudioClip;
class AudioSource;

// The sounds of one kind, for the audio manager: their clips, their sources and their fades.
class SoundBank : public Component {
public:
    explicit SoundBank(const std::vector<std::string>& clipNames);

    // As an index, the size stands for every sound.
    int Size() const { return static_cast<int>(clips.size()); }
    int LastPlayed() const { return last; }
    std::shared_ptr<AudioClip> Clip(int index) const { return clips.at(index); }

    void Play(int index, bool loop, float setTime, float volume, float pitch, bool fade);
    void Stop(int index, bool fade);
    bool IsPlaying(int index) const;
    bool IsAnyPlaying() const;
    // These do nothing to a sound that has never been played.
    void SetVolume(int index, float volume);
    void SetPitch(int index, float pitch);
    float Pitch(int index) const;

private:
    bool CheckIndex(int index) const;
    Ref<AudioSource> Source(int index) const { return CheckIndex(index) ? sources[index] : Ref<AudioSource>(); }
    void FadeOut(Ref<AudioSource> source, float from);
    void ApplyFade(float volume);
    void StopSelected() { Stop(selected, false); }

    std::vector<std::shared_ptr<AudioClip>> clips;
    std::vector<std::string> names;
    std::vector<Ref<AudioSource>> sources;  // each made when first played
    int last = 0;
    int selected = 0;  // what a running fade acts on; a later play or fade redirects it
};

}  // namespace brisken
