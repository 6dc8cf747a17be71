#include <algorithm>
#include <map>

#include "engine/audio/AudioSource.h"
#include "frame/AudioManager.h"
#include "frame/FrameTest.h"
#include "frame/SoundManager.h"
#include "frame/StateBaseClass.h"
#include "frame/effects/EnvironmentalSound.h"
#include "frame/templates/SoundPanel.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

using AUDIO_TYPE = AudioManager::AUDIO_TYPE;

class AudioManagerTest : public EngineTest {
protected:
    const AudioSource& Source(std::string_view name) { return *audio->node.FindChild(name).Get<AudioSource>(); }

    Ref<AudioManager> audio = Node::Create("AudioManager").Add<AudioManager>();
};

TEST_F(AudioManagerTest, EverySoundHasAnAudibleClipOfItsOwn) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (int i = 0; i < static_cast<int>(Bgm::MAX_NUM); ++i) clips.push_back(audio->GetBgmClip(Bgm{i}));
    for (int i = 0; i < static_cast<int>(Se::MAX_NUM); ++i) clips.push_back(audio->GetSeClip(Se{i}));
    for (int i = 0; i < static_cast<int>(GirlVoice::MAX_NUM); ++i) clips.push_back(audio->GetVoiceClip(GirlVoice{i}));
    for (int i = 0; i < static_cast<int>(BoyVoice::MAX_NUM); ++i) clips.push_back(audio->GetVoiceClip(BoyVoice{i}));
    ASSERT_THAT(clips, testing::Each(testing::NotNull()));
    EXPECT_EQ(audio->GetVoiceClip(GirlVoice{5 + 2 * 21})->Name(), "Girl/CALL_FIRST_21");

    std::map<size_t, std::string> nameBySamples;
    for (const auto& clip : clips) {
        const std::vector<float> samples = clip->DecodeMono();
        double energy = 0;
        for (const float sample : samples) energy += sample * sample;
        EXPECT_GT(std::sqrt(energy / samples.size()), 0.01) << clip->Name() << " is too quiet";

        const std::string_view bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float));
        const auto [entry, isNew] = nameBySamples.emplace(std::hash<std::string_view>()(bytes), clip->Name());
        EXPECT_TRUE(isNew) << clip->Name() << " is the same as " << entry->second;
    }
}

TEST_F(AudioManagerTest, NewMusicWaitsForTheOldToFadeOutAlsoWhilePaused) {
    audio->BgmPlay(Bgm::MENU, true, 0, 0.3f);
    StepSeconds(0.5f);
    audio->BgmPlay(Bgm::BOSS, true, 0, 0.3f);
    StepSeconds(1);
    EXPECT_FALSE(audio->IsBgmPlaying(Bgm::BOSS));

    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::GAME);
    audio->BgmStop();
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Source("MENU").volume, 0.3f) << "the fade falls from 1, and never raises a quieter track";
    StepSeconds(0.15f);
    EXPECT_NEAR(Source("MENU").volume, 0.1f, 0.04f);
    StepSeconds(0.5f);
    EXPECT_FALSE(audio->IsBgmPlaying(Bgm::MENU));
    EXPECT_TRUE(audio->IsBgmPlaying(Bgm::BOSS));
    EXPECT_FLOAT_EQ(Source("BOSS").volume, 0.3f);

    audio->BgmStop(Bgm::BOSS, false);
    audio->RestartPlay();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Source("BOSS").volume, 1);
}

TEST_F(AudioManagerTest, TheGirlsLinesOverlapAndTheBoysQueue) {
    audio->VoicePlay(GirlVoice::DEUCE);
    audio->VoicePlay(GirlVoice::GAME_SET);
    audio->VoicePlay(BoyVoice::GOOD_0);
    audio->VoicePlay(BoyVoice::BAD_0);
    Step(3);
    EXPECT_TRUE(audio->IsVoicePlaying(GirlVoice::DEUCE) && audio->IsVoicePlaying(GirlVoice::GAME_SET));
    EXPECT_FALSE(audio->IsVoicePlaying(BoyVoice::BAD_0));
    StepSeconds(audio->GetVoiceClip(BoyVoice::GOOD_0)->Length() + 0.05f);
    EXPECT_TRUE(audio->IsVoicePlaying(BoyVoice::BAD_0));
}

TEST_F(AudioManagerTest, ADelayedEffectOutlivesAStopButNotItsSwitch) {
    audio->SePlay(Se::WATER, true, 0, 1, 1, 0.5f);
    audio->SePlay(Se::TRAIN, true, 0, 1, 1, 1);
    audio->SePlay(Se::MAX_NUM);
    audio->SeStop();
    StepSeconds(0.7f);
    audio->SetSeFlg(false);
    StepSeconds(0.7f);
    EXPECT_TRUE(audio->IsSePlaying(Se::WATER));
    EXPECT_FALSE(audio->IsSePlaying(Se::TRAIN));
    EXPECT_FALSE(audio->IsSePlaying(Se::MAX_NUM));
}

TEST_F(AudioManagerTest, AnAmbientLoopFollowsItsObject) {
    const Node sea = Node::Create("Sea").Add<EnvironmentalSound>(Se::SEA_WAVE)->node;
    StepSeconds(audio->GetSeClip(Se::SEA_WAVE)->Length() + 1);
    EXPECT_TRUE(audio->IsSePlaying(Se::SEA_WAVE));
    sea.SetActive(false);
    EXPECT_FALSE(audio->IsSePlaying(Se::SEA_WAVE));

    sea.SetActive(true);
    sea.SetActive(false);
    StepSeconds(0.1f);
    EXPECT_FALSE(audio->IsSePlaying(Se::SEA_WAVE)) << "shown for less than a frame";
}

using SoundPanelTest = FrameTest;

TEST_F(SoundPanelTest, SwitchesActOnlyWhileOpenAndAreRemembered) {
    const Ref<SoundManager> panel = AddSoundPanel(page, {200, 0});
    Play("tap ClickConfigBtn");
    panel->ClickMusicBtn();
    EXPECT_TRUE(AudioManager::Instance()->IsSound()) << "it is still sliding";
    Play("wait 1\ntap ClickMusicBtn");
    EXPECT_FALSE(AudioManager::Instance()->IsSeFlg());

    Play("tap ClickVoiceBtn\nwait 0.1");
    EXPECT_TRUE(AudioManager::Instance()->IsBgmPlaying(Bgm::MAIN_GAME)) << "voices bring all sound back";
    Play("tap ClickVoiceBtn");

    page.SetActive(false);
    page.SetActive(true);
    panel->ClickMusicBtn();

    Restart();
    EXPECT_TRUE(AudioManager::Instance()->IsSound());
    EXPECT_FALSE(AudioManager::Instance()->IsVoiceFlg());
}

}  // namespace
}  // namespace brisken
