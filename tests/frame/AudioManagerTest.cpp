/*
 * Checks the audio manager against the real clips and against stepped engine time. The first test
 * decodes the clips and compares them pairwise, while the others start sounds, step the engine and
 * read back what is playing and how loud. AudioManagerTest builds a bare manager on a node of its
 * own; the sound panel test reaches the manager of a running game through its instance. Fades,
 * queues and delays advance with the steps, so the waits between the calls are as much a part of a
 * test as the calls themselves.
 */
#include <algorithm>
#include <cmath>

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

// Eight sums side by side, which the compiler can keep in one vector register.
double Dot(const float* a, const float* b, size_t n) {
    float sums[8] = {};
    // The index outlives the first loop, so the samples that do not fill a group of eight go
    // straight into the total. With n = 20 the groups start at 0 and 8, and the second loop adds
    // samples 16 to 19.
    size_t i = 0;
    for (; i + 8 <= n; i += 8)
        for (int lane = 0; lane < 8; ++lane) sums[lane] += a[i + lane] * b[i + lane];
    double dot = 0;
    for (; i < n; ++i) dot += a[i] * b[i];
    for (const float sum : sums) dot += sum;
    return dot;
}

class AudioManagerTest : public EngineTest {
protected:
    // Reads the live source on the manager's child node of that name. The result of the lookup is
    // not checked, so ask for a sound that already has its node.
    const AudioSource& Source(std::string_view name) { return *audio->node.FindChild(name).Get<AudioSource>(); }

    Ref<AudioManager> audio = Node::Create("AudioManager").Add<AudioManager>();
};

TEST_F(AudioManagerTest, EverySoundHasAnAudibleClipOfItsOwn) {
    constexpr size_t COMPARED = 44100;  // a second from the start of each clip
    struct Decoded {
        std::string name;
        std::vector<float> samples;  // the compared ones
        std::vector<double> energy;  // of the samples before each index
    };
    std::vector<Decoded> decoded;
    // The end marker passed as maxNum serves twice: its value is the number of clips to expect,
    // and its type turns the loop index back into the right enum. A failed assertion leaves just
    // this lambda, so the remaining types are still loaded.
    const auto load = [&](AUDIO_TYPE type, auto maxNum, auto getClip) {
        const std::vector<std::string> names = AudioManager::ClipNames(type);
        ASSERT_EQ(names.size(), static_cast<size_t>(maxNum));
        for (int i = 0; i < static_cast<int>(maxNum); ++i) {
            const std::shared_ptr<AudioClip> clip = getClip(decltype(maxNum){i});
            if (!clip) {
                ADD_FAILURE() << names[i] << " is missing";
                continue;
            }
            EXPECT_EQ(clip->Name(), names[i]);
            const std::vector<float> samples = clip->DecodeMono();
            double energy = 0;
            for (const float sample : samples) energy += sample * sample;
            // This is the root mean square of the whole clip, not of its first second. An empty
            // clip divides 0 by 0, and as NaN is not greater than 0.01 it fails here too.
            EXPECT_GT(std::sqrt(energy / samples.size()), 0.01) << clip->Name() << " is too quiet";

            const auto end = samples.begin() + static_cast<long>(std::min(samples.size(), COMPARED));
            Decoded& start = decoded.emplace_back(Decoded{clip->Name(), std::vector<float>(samples.begin(), end)});
            // The leading 0 makes this list one longer than the samples, so energy[n] is the sum
            // over the first n of them. Samples 1, 2, 3 give 0, 1, 5, 14, and a pair of unequal
            // length can look up its energy over the shared part.
            start.energy.push_back(0);
            for (const float sample : start.samples) start.energy.push_back(start.energy.back() + sample * sample);
        }
    };
    load(AUDIO_TYPE::BGM, Bgm::MAX_NUM, [&](Bgm i) { return audio->GetBgmClip(i); });
    load(AUDIO_TYPE::SE, Se::MAX_NUM, [&](Se i) { return audio->GetSeClip(i); });
    load(AUDIO_TYPE::VOICE_GIRL, GirlVoice::MAX_NUM, [&](GirlVoice i) { return audio->GetVoiceClip(i); });
    load(AUDIO_TYPE::VOICE_BOY, BoyVoice::MAX_NUM, [&](BoyVoice i) { return audio->GetVoiceClip(i); });
    // The loop compares clips with a list that the manager itself supplies. A name written out
    // here also ties one index, 47, to its clip.
    EXPECT_EQ(audio->GetVoiceClip(GirlVoice{5 + 2 * 21})->Name(), "Girl/CALL_FIRST_21");

    // A copy, louder or quieter, re-encoded or with another ending, still follows the other wave closely from the
    // start. The most alike of the real clips, two smashes that share a layer, reach about 0.45 over their first
    // second.
    for (size_t a = 0; a < decoded.size(); ++a) {
        for (size_t b = a + 1; b < decoded.size(); ++b) {
            const size_t n = std::min(decoded[a].samples.size(), decoded[b].samples.size());
            const double product = Dot(decoded[a].samples.data(), decoded[b].samples.data(), n);
            // Dividing by both energies cancels loudness: for b = 2a the product is 2E and the
            // root of E * 4E is 2E, which gives 1. The absolute value catches a copy with its sign
            // flipped as well.
            const double correlation = std::abs(product) / std::sqrt(decoded[a].energy[n] * decoded[b].energy[n]);
            EXPECT_LT(correlation, 0.9) << decoded[a].name << " sounds the same as " << decoded[b].name;
        }
    }
}

TEST_F(AudioManagerTest, NewMusicWaitsForTheOldToFadeOutAlsoWhilePaused) {
    audio->BgmPlay(Bgm::MENU, true, 0, 0.3f);
    StepSeconds(0.5f);
    audio->BgmPlay(Bgm::BOSS, true, 0, 0.3f);
    StepSeconds(1);
    EXPECT_FALSE(audio->IsBgmPlaying(Bgm::BOSS));

    // From here the game is paused, yet the fade and the change of track below still have to go
    // on.
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::GAME);
    audio->BgmStop();
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Source("MENU").volume, 0.3f) << "the fade falls from 1, and never raises a quieter track";
    // The numbers fit a fall from 1 to 0 in half a second. After 0.3 s it stands at 0.4, still
    // above the track's own 0.3, and after 0.45 s at 0.1, which is what is heard.
    StepSeconds(0.15f);
    EXPECT_NEAR(Source("MENU").volume, 0.1f, 0.04f);
    StepSeconds(0.5f);
    EXPECT_FALSE(audio->IsBgmPlaying(Bgm::MENU));
    EXPECT_TRUE(audio->IsBgmPlaying(Bgm::BOSS));
    EXPECT_FLOAT_EQ(Source("BOSS").volume, 0.3f);

    audio->BgmStop(Bgm::BOSS, false);
    audio->RestartPlay();
    StepSeconds(0.5f);
    // The restarted track is expected at full volume, not at the 0.3 it was first played with.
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
    // Waits out the first line, with a small margin for the queue to start the second.
    StepSeconds(audio->GetVoiceClip(BoyVoice::GOOD_0)->Length() + 0.05f);
    EXPECT_TRUE(audio->IsVoicePlaying(BoyVoice::BAD_0));
}

TEST_F(AudioManagerTest, ADelayedEffectOutlivesAStopButNotItsSwitch) {
    audio->SePlay(Se::WATER, true, 0, 1, 1, 0.5f);
    audio->SePlay(Se::TRAIN, true, 0, 1, 1, 1);
    audio->SePlay(Se::MAX_NUM);
    // Nothing has sounded yet at this point: the two effects are due after 0.5 s and 1 s. The
    // switch goes off at 0.7 s, between them, so WATER has started and plays on while TRAIN finds
    // the switch off when its time comes.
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
    // Waiting for longer than the clip lasts tells a loop from a single play.
    StepSeconds(audio->GetSeClip(Se::SEA_WAVE)->Length() + 1);
    EXPECT_TRUE(audio->IsSePlaying(Se::SEA_WAVE));
    sea.SetActive(false);
    // No step comes between, so hiding the object must silence the loop at once.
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

    // Hiding and showing the page leaves the panel shut, so the click after it must do nothing.
    // Had it acted, the sound would be off after the restart.
    page.SetActive(false);
    page.SetActive(true);
    panel->ClickMusicBtn();

    Restart();
    EXPECT_TRUE(AudioManager::Instance()->IsSound());
    EXPECT_FALSE(AudioManager::Instance()->IsVoiceFlg());
}

}  // namespace
}  // namespace brisken
