#pragma once

#include <array>
#include <memory>
#include <string>

#include "frame/SingletonCustom.h"
#include "frame/SoundIndex.h"

namespace brisken {

class AudioClip;
class SoundBank;

// Plays every sound of the game. Each sound has one source, so playing it again restarts it.
// Delays run on the game clock, fades on the unscaled one. To the stop operations, MAX_NUM means all of that kind.
class AudioManager : public SingletonCustom<AudioManager> {
public:
    using SE_INDEX = Se;
    using BGM_INDEX = Bgm;
    using VOICE_GIRL_INDEX = GirlVoice;
    using VOICE_BOY_INDEX = BoyVoice;
    enum class AUDIO_TYPE { SE, BGM, VOICE_GIRL, VOICE_BOY, NONE, MAX };

    // A sound to be played, or else stopped, after a wait.
    struct tagPlayList {
        AUDIO_TYPE mType = AUDIO_TYPE::NONE;
        Se mSeIndex = Se::MAX_NUM;
        Bgm mBgmIndex = Bgm::MAX_NUM;
        GirlVoice mVoiceGirlIndex = GirlVoice::MAX_NUM;
        BoyVoice mVoiceBoyIndex = BoyVoice::MAX_NUM;
        bool mActive = true;
        float mWaitTime = 0;
        bool mLoopFlg = false;
        float mSetTime = 0;
        float mVolume = 0;
    };

    static constexpr const char* PREF_BGM_FLG = "PREF_BGM_FLG";
    static constexpr const char* PREF_VOICE_FLG = "PREF_VOICE_FLG";
    static constexpr const char* PREF_SE_FLG = "PREF_SE_FLG";
    static constexpr int AUDIO_LIST_NUM = 100;

    std::array<tagPlayList, AUDIO_LIST_NUM> mTagPlayLists;

    // The clips of one kind, in the order of its enumeration.
    static std::vector<std::string> ClipNames(AUDIO_TYPE type);
    bool IsLoadResource() const { return isLoadResource; }
    void SetIsLoadResource(bool loaded) { isLoadResource = loaded; }

    void SePlay(Se index, bool loop = false, float setTime = 0, float volume = 1, float pitch = 1, float delay = 0);
    void SeStop(Se index = Se::MAX_NUM);
    bool IsSePlaying(Se index) const;
    void SeVolumeChange(Se index, float volume = 1);
    void ChangeSePitch(Se index, float pitch);
    std::shared_ptr<AudioClip> GetSeClip(Se index) const;

    // Waits until no music is playing. The pitch is not applied.
    void BgmPlay(Bgm index, bool loop = false, float setTime = 0, float volume = 1, float pitch = 1, float delay = 0);
    void BgmStop(Bgm index = Bgm::MAX_NUM, bool fade = true);
    bool IsBgmPlaying(Bgm index) const;
    // A screen's music: looped, at the game's volume. The second fades out what is playing first.
    void PlayMusic(Bgm index);
    void ChangeMusic(Bgm index);
    // These two act on the track started last. It restarts looping, at full volume.
    void BgmVolumeChange(float volume = 1);
    void RestartPlay();
    void ChangeBgmPitch(Bgm index, float pitch);
    std::shared_ptr<AudioClip> GetBgmClip(Bgm index) const;

    // The girl's lines may overlap; the boy's wait for each other. The pitch is not applied.
    void VoicePlay(GirlVoice index, bool loop = false, float setTime = 0, float volume = 1, float pitch = 1,
                   float delay = 0, bool fade = false);
    void VoicePlay(BoyVoice index, bool loop = false, float setTime = 0, float volume = 1, float pitch = 1,
                   float delay = 0, bool fade = false);
    void VoiceStop(GirlVoice index = GirlVoice::MAX_NUM, bool fade = false);
    void VoiceStop(BoyVoice index, bool fade = false);
    bool IsVoicePlaying(GirlVoice index) const;
    bool IsVoicePlaying(BoyVoice index) const;
    // These two act on that voice's line started last.
    void VoiceVolumeChange(AUDIO_TYPE type, float volume = 1);
    void RestartPlayVoice(AUDIO_TYPE type);
    void ChangeVoicePitch(GirlVoice index, float pitch);
    void ChangeVoicePitch(BoyVoice index, float pitch);
    std::shared_ptr<AudioClip> GetVoiceClip(GirlVoice index) const;
    std::shared_ptr<AudioClip> GetVoiceClip(BoyVoice index) const;

    // The saved switches. Turning one off does not stop what is playing.
    void SetBgmFlg(bool on);
    void SetVoiceFlg(bool on);
    void SetSeFlg(bool on);
    void SetSoundFlg(bool on);
    void ReverseBgmFlg() { SetBgmFlg(!mBgmFlg); }
    void ReverseVoiceFlg() { SetVoiceFlg(!mVoiceFlg); }
    void ReverseSeFlg() { SetSeFlg(!mSeFlg); }
    bool IsBgmFlg() const { return mBgmFlg; }
    bool IsVoiceFlg() const { return mVoiceFlg; }
    bool IsSeFlg() const { return mSeFlg; }
    bool IsSound() const { return mBgmFlg; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Request {
        AUDIO_TYPE type;
        int index;
        bool loop;
        float setTime, volume, pitch, delay;
        bool fade;
    };

    Routine Play(Request request);
    bool IsSwitchedOn(AUDIO_TYPE type) const;
    void RunEntry(const tagPlayList& entry);
    SoundBank& Bank(AUDIO_TYPE type) const;

    std::array<Ref<SoundBank>, static_cast<int>(AUDIO_TYPE::NONE)> banks;
    bool mBgmFlg = true, mVoiceFlg = true, mSeFlg = true;
    bool isLoadResource = false;
};

// The sound of an accepted press.
void PlayButtonSound();

}  // namespace brisken
