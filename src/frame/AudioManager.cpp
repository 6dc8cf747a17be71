/*
 * Plays, stops and adjusts sounds through one SoundBank for each kind: effects, music, the girl's
 * voice and the boy's. A play call packs its arguments into a Request and starts the Play routine,
 * which waits, checks the kind's switch and only then turns to the bank. Stop, volume and pitch
 * calls go straight to the bank, so they do not cancel a request that is still waiting. OnCreate
 * must have run before any of this, since it fills the banks and reads the saved switches.
 * OnUpdate counts down the entries of mTagPlayLists and hands each one that is due to RunEntry.
 */
#include "frame/AudioManager.h"

#include "data/GameDataParams.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "frame/SoundBank.h"

namespace brisken {

// The # operator does not expand its argument, so a list macro has to pass through
// BRISKEN_SPELL_LIST first. There it becomes its names, which BRISKEN_SPELL then turns into one
// string such as "A, B".
#define BRISKEN_SPELL(...) #__VA_ARGS__
#define BRISKEN_SPELL_LIST(list) BRISKEN_SPELL(list)

namespace {

using enum AudioManager::AUDIO_TYPE;

// The names stay one comma-separated string until ClipNames splits them, and the folder goes in
// front of each.
struct ClipList {
    const char* folder;
    const char* names;
};

// In the order of AUDIO_TYPE.
constexpr ClipList CLIP_LISTS[] = {
    {"", BRISKEN_SPELL_LIST(BRISKEN_SE_LIST)},
    {"", BRISKEN_SPELL_LIST(BRISKEN_BGM_LIST)},
    {"Girl/", BRISKEN_SPELL_LIST(BRISKEN_GIRL_VOICE_LIST)},
    {"Boy/", BRISKEN_SPELL_LIST(BRISKEN_BOY_VOICE_LIST)},
};

template <class Enum>
constexpr int No(Enum value) {
    return static_cast<int>(value);
}

bool IsVoice(AudioManager::AUDIO_TYPE type) {
    return type == VOICE_GIRL || type == VOICE_BOY;
}

void SaveSwitch(const char* key, bool on) {
    Prefs::SetInt(key, on);
    Prefs::Save();
}

}  // namespace

void PlayButtonSound() {
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
}

// Spaces are removed before the split, so "A, B" with the folder "Girl/" gives "Girl/A" and
// "Girl/B". The type must be one of the four real kinds, as NONE and MAX have no entry in
// CLIP_LISTS.
std::vector<std::string> AudioManager::ClipNames(AUDIO_TYPE type) {
    const ClipList& list = CLIP_LISTS[No(type)];
    std::vector<std::string> names = strings::Split(strings::Replace(list.names, " ", ""), ',');
    for (std::string& name : names) name.insert(0, list.folder);
    return names;
}

void AudioManager::OnCreate() {
    node.KeepAcrossLoads();
    // A switch that was never saved counts as on.
    mBgmFlg = Prefs::GetInt(PREF_BGM_FLG, 1) != 0;
    mVoiceFlg = Prefs::GetInt(PREF_VOICE_FLG, 1) != 0;
    mSeFlg = Prefs::GetInt(PREF_SE_FLG, 1) != 0;

    // Each bank goes into the slot of its own enum value, so the order of this loop does not
    // affect the lookup in Bank.
    for (const AUDIO_TYPE type : {BGM, VOICE_GIRL, VOICE_BOY, SE})
        banks[No(type)] = node.Add<SoundBank>(ClipNames(type));
    isLoadResource = true;
}

// The array has a slot for each value before NONE, so at() throws for NONE and MAX.
SoundBank& AudioManager::Bank(AUDIO_TYPE type) const {
    return *banks.at(No(type));
}

// Both voices share one switch.
bool AudioManager::IsSwitchedOn(AUDIO_TYPE type) const {
    return type == SE ? mSeFlg : type == BGM ? mBgmFlg : mVoiceFlg;
}

// The request is taken by value because the routine outlives the call that started it.
Routine AudioManager::Play(Request request) {
    co_await Seconds(request.delay);
    // Music and the boy's lines look again each frame until their bank is silent. A looping track
    // does not end by itself, so a request behind it waits until that track is stopped.
    if (request.type == BGM || request.type == VOICE_BOY) {
        while (Bank(request.type).IsAnyPlaying()) co_await NextFrame();
    }
    // Read after the waits, so a switch turned off in the meantime still drops the request.
    if (!IsSwitchedOn(request.type)) co_return;

    SoundBank& bank = Bank(request.type);
    // Only effects use the requested pitch. The other kinds keep the one that the bank holds for
    // the clip, which ChangeBgmPitch and ChangeVoicePitch set.
    const float pitch = request.type == SE ? request.pitch : bank.Pitch(request.index);
    bank.Play(request.index, request.loop, request.setTime, request.volume, pitch, request.fade);
}

void AudioManager::SePlay(Se index, bool loop, float setTime, float volume, float pitch, float delay) {
    StartRoutine(Play({SE, No(index), loop, setTime, volume, pitch, delay, false}));
}
void AudioManager::SeStop(Se index) {
    Bank(SE).Stop(No(index), false);
}
bool AudioManager::IsSePlaying(Se index) const {
    return Bank(SE).IsPlaying(No(index));
}
void AudioManager::SeVolumeChange(Se index, float volume) {
    Bank(SE).SetVolume(No(index), volume);
}
void AudioManager::ChangeSePitch(Se index, float pitch) {
    Bank(SE).SetPitch(No(index), pitch);
}
std::shared_ptr<AudioClip> AudioManager::GetSeClip(Se index) const {
    return Bank(SE).Clip(No(index));
}

void AudioManager::BgmPlay(Bgm index, bool loop, float setTime, float volume, float pitch, float delay) {
    StartRoutine(Play({BGM, No(index), loop, setTime, volume, pitch, delay, true}));
}
void AudioManager::BgmStop(Bgm index, bool fade) {
    Bank(BGM).Stop(No(index), fade);
}
void AudioManager::PlayMusic(Bgm index) {
    BgmPlay(index, true, 0, GameDataParams::BGM_VOLUME);
}

// The stop must come with the new request, because Play holds the new track back until the old one
// has gone silent.
void AudioManager::ChangeMusic(Bgm index) {
    BgmStop();
    PlayMusic(index);
}

bool AudioManager::IsBgmPlaying(Bgm index) const {
    return Bank(BGM).IsPlaying(No(index));
}
void AudioManager::BgmVolumeChange(float volume) {
    Bank(BGM).SetVolume(Bank(BGM).LastPlayed(), volume);
}
// Goes through the same wait as any other music, so it does not cut off a track that is still
// playing.
void AudioManager::RestartPlay() {
    BgmPlay(static_cast<Bgm>(Bank(BGM).LastPlayed()), true);
}
void AudioManager::ChangeBgmPitch(Bgm index, float pitch) {
    Bank(BGM).SetPitch(No(index), pitch);
}
std::shared_ptr<AudioClip> AudioManager::GetBgmClip(Bgm index) const {
    return Bank(BGM).Clip(No(index));
}

void AudioManager::VoicePlay(GirlVoice index, bool loop, float setTime, float volume, float pitch, float delay,
                             bool fade) {
    StartRoutine(Play({VOICE_GIRL, No(index), loop, setTime, volume, pitch, delay, fade}));
}
void AudioManager::VoiceStop(GirlVoice index, bool fade) {
    Bank(VOICE_GIRL).Stop(No(index), fade);
}
bool AudioManager::IsVoicePlaying(GirlVoice index) const {
    return Bank(VOICE_GIRL).IsPlaying(No(index));
}
void AudioManager::ChangeVoicePitch(GirlVoice index, float pitch) {
    Bank(VOICE_GIRL).SetPitch(No(index), pitch);
}
std::shared_ptr<AudioClip> AudioManager::GetVoiceClip(GirlVoice index) const {
    return Bank(VOICE_GIRL).Clip(No(index));
}

void AudioManager::VoicePlay(BoyVoice index, bool loop, float setTime, float volume, float pitch, float delay,
                             bool fade) {
    StartRoutine(Play({VOICE_BOY, No(index), loop, setTime, volume, pitch, delay, fade}));
}
void AudioManager::VoiceStop(BoyVoice index, bool fade) {
    Bank(VOICE_BOY).Stop(No(index), fade);
}
bool AudioManager::IsVoicePlaying(BoyVoice index) const {
    return Bank(VOICE_BOY).IsPlaying(No(index));
}
void AudioManager::ChangeVoicePitch(BoyVoice index, float pitch) {
    Bank(VOICE_BOY).SetPitch(No(index), pitch);
}
std::shared_ptr<AudioClip> AudioManager::GetVoiceClip(BoyVoice index) const {
    return Bank(VOICE_BOY).Clip(No(index));
}

// Kinds other than the two voices are ignored.
void AudioManager::VoiceVolumeChange(AUDIO_TYPE type, float volume) {
    if (IsVoice(type)) Bank(type).SetVolume(Bank(type).LastPlayed(), volume);
}

void AudioManager::RestartPlayVoice(AUDIO_TYPE type) {
    // The fields not named here are zero. That does no harm to the pitch, since Play takes a
    // voice's pitch from the bank.
    if (IsVoice(type)) StartRoutine(Play({.type = type, .index = Bank(type).LastPlayed(), .loop = true, .volume = 1}));
}

// The assignment yields the new value, so the field and the saved switch are set together.
void AudioManager::SetBgmFlg(bool on) {
    SaveSwitch(PREF_BGM_FLG, mBgmFlg = on);
}
void AudioManager::SetVoiceFlg(bool on) {
    SaveSwitch(PREF_VOICE_FLG, mVoiceFlg = on);
}
void AudioManager::SetSeFlg(bool on) {
    SaveSwitch(PREF_SE_FLG, mSeFlg = on);
}

void AudioManager::SetSoundFlg(bool on) {
    SetBgmFlg(on);
    SetSeFlg(on);
    SetVoiceFlg(on);
}

// An entry fires once and then returns to NONE, which frees its slot. A wait of 0 fires at the
// next update.
void AudioManager::OnUpdate() {
    for (tagPlayList& entry : mTagPlayLists) {
        if (entry.mType == NONE) continue;
        entry.mWaitTime -= Time::Delta();
        if (entry.mWaitTime > 0) continue;
        RunEntry(entry);
        // Cleared only after RunEntry, which still reads the type.
        entry.mType = NONE;
        entry.mWaitTime = 0;
    }
}

void AudioManager::RunEntry(const tagPlayList& entry) {
    // In the order of AUDIO_TYPE, so that the type picks its own index out of the four.
    const std::array indices{No(entry.mSeIndex), No(entry.mBgmIndex), No(entry.mVoiceGirlIndex),
                             No(entry.mVoiceBoyIndex)};
    const int index = indices.at(No(entry.mType));
    const bool fade = entry.mType == BGM;
    if (entry.mActive) {
        // The delay is 0 because OnUpdate has already counted the wait down.
        StartRoutine(Play({entry.mType, index, entry.mLoopFlg, entry.mSetTime, entry.mVolume, 1, 0, fade}));
    } else {
        Bank(entry.mType).Stop(index, fade);
    }
}

}  // namespace brisken
