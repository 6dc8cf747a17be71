/*
 * Plays a set of clips, each through a child audio source made on its first play, and fades them
 * with tweens on the source's node. The fades share ApplyFade and StopSelected, which act on
 * whatever `selected` holds at that moment, so it has to be set before a fade starts. Stop also
 * accepts Size() as an index for all sounds, whereas Play rejects it through CheckIndex.
 */
#include "frame/SoundBank.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace brisken {
namespace {

constexpr float FADE_IN_TIME = 0.25f;
constexpr float FADE_OUT_TIME = 0.5f;

}  // namespace

SoundBank::SoundBank(const std::vector<std::string>& clipNames) : sources(clipNames.size()) {
    for (const std::string& path : clipNames) {
        clips.push_back(AudioClip::Load(path));
        // "bgm/menu" gives "menu". Without a slash, rfind returns npos, which wraps to 0 when 1 is
        // added, so the whole path is kept.
        names.push_back(path.substr(path.rfind('/') + 1));
    }
}

bool SoundBank::CheckIndex(int index) const {
    if (index >= 0 && index < Size()) return true;
    Log::Error("Over Index");
    return false;
}

void SoundBank::Play(int index, bool loop, float setTime, float volume, float pitch, bool fade) {
    if (!CheckIndex(index)) return;
    if (!sources[index]) {
        sources[index] = node.AddChild(names[index]).Add<AudioSource>();
        sources[index]->clip = clips[index];
    }

    AudioSource& source = *sources[index];
    // A fade-out still running on this source would go on to silence and stop the sound that
    // starts here.
    Tween::Stop(source.node);
    source.volume = fade ? 0 : volume;
    source.pitch = pitch;
    source.loop = loop;
    source.Play(setTime);
    last = selected = index;
    if (fade) {
        Tween::ValueTo(source.node, {FROM = 0.f, TO = volume, TIME = FADE_IN_TIME, EASE_TYPE = Ease::linear,
                                     IGNORE_TIME_SCLAE = true,
                                     CALL_UPDATE_METHOD = Delegate<void(float)>(this, &SoundBank::ApplyFade)});
    }
}

void SoundBank::Stop(int index, bool fade) {
    const bool isAll = index == Size();
    // Size() would fail the index check inside Source, so the request for all sounds has to bypass
    // it.
    if (!isAll && !Source(index)) return;
    // An immediate stop leaves `selected` alone, so a fade running on another sound keeps its
    // target.
    if (fade) selected = index;

    for (const Ref<AudioSource>& source : isAll ? sources : std::vector{sources[index]}) {
        if (!source || !source->IsPlaying()) continue;
        if (fade) {
            FadeOut(source, isAll ? 1 : source->volume);
        } else {
            source->Stop();
        }
    }
}

void SoundBank::FadeOut(Ref<AudioSource> source, float from) {
    Tween::Stop(source->node);
    // The end call goes through Stop without a fade, so a faded sound really stops and does not
    // play on at zero volume.
    Tween::ValueTo(source->node,
                   {FROM = from, TO = 0.f, TIME = FADE_OUT_TIME, EASE_TYPE = Ease::linear, IGNORE_TIME_SCLAE = true,
                    CALL_UPDATE_METHOD = Delegate<void(float)>(this, &SoundBank::ApplyFade),
                    CALL_END_METHOD = {this, &SoundBank::StopSelected}});
}

void SoundBank::ApplyFade(float volume) {
    if (selected != Size()) return SetVolume(selected, volume);
    for (const Ref<AudioSource>& source : sources) {
        // The shared fade runs from 1 to 0, and taking the smaller value keeps quiet sounds from
        // jumping up. A source at 0.4 holds that level for 0.3 of the 0.5 seconds, then follows
        // the fade down.
        if (source) source->volume = std::min(source->volume, volume);
    }
}

bool SoundBank::IsPlaying(int index) const {
    const Ref<AudioSource> source = Source(index);
    return source && source->IsPlaying();
}

bool SoundBank::IsAnyPlaying() const {
    return std::ranges::any_of(sources, [](const Ref<AudioSource>& source) { return source && source->IsPlaying(); });
}

void SoundBank::SetVolume(int index, float volume) {
    if (const Ref<AudioSource> source = Source(index)) source->volume = volume;
}

void SoundBank::SetPitch(int index, float pitch) {
    if (const Ref<AudioSource> source = Source(index)) source->pitch = pitch;
}

float SoundBank::Pitch(int index) const {
    const Ref<AudioSource> source = Source(index);
    // A sound that was never played, or an index out of range, reports the normal pitch of 1.
    return source ? source->pitch : 1;
}

}  // namespace brisken
