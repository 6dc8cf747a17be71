/*
 * Plays clips of a known shape through the engine and checks the level that comes out by
 * arithmetic. The fixture writes a clip into a temporary asset folder, Start brings up an engine
 * on it, and LevelAfter runs game and mixer side by side. Start has to come first, as engine and
 * source are empty until then. The SoundFile tests need no engine.
 */
#include <sndfile.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Assets.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

// The clip is written at the mixer's own rate, so at pitch 1 it advances one sample for each
// sample mixed.
constexpr int RATE = Mixer::MEMORY_SAMPLE_RATE;
constexpr float LOUDEST = 0.8f;

// The clips are ramps from 0 to LOUDEST, so the level of the mix tells where in a clip it is.
struct Clip {
    const char* name;
    float seconds;
};
constexpr Clip EFFECT{"effect", 1}, STREAMED_MUSIC{"music", 6};

void PrintTo(const Clip& clip, std::ostream* out) {
    *out << clip.name;
}

class AudioTest : public testing::TestWithParam<Clip> {
protected:
    AudioTest() {
        std::filesystem::create_directory(assets.Path() + "/sounds");
        std::vector<float> ramp(static_cast<size_t>(length * RATE));
        for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = LOUDEST * i / ramp.size();
        // Lossless, whatever the name says.
        SF_INFO format{.samplerate = RATE, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
        SNDFILE* file = sf_open(PathOf(GetParam().name).c_str(), SFM_WRITE, &format);
        sf_writef_float(file, ramp.data(), ramp.size());
        // Closing completes the file on disk before a test loads it.
        sf_close(file);
    }

    std::string PathOf(const std::string& clip) const { return assets.Path() + "/sounds/" + clip + ".ogg"; }

    void Start(AudioOutput output) {
        engine.emplace(EngineOptions{.assetFolder = assets.Path(), .audio = output});
        source = Node::Create("Speaker").Add<AudioSource>();
        source->clip = AudioClip::Load(GetParam().name);
    }

    // Plays for a share of the clip's length, and gives the level then heard as a share of the loudest.
    float LevelAfter(float share) {
        std::vector<float> mix;
        for (int frame = 0; frame < std::lround(share * length * Time::FRAME_RATE); ++frame) {
            engine->Step();
            // One game frame's worth of sound per step keeps the two clocks together. Each buffer
            // replaces the last, so a share must come to at least one frame for there to be a
            // level to read.
            mix = Mixer::Get().Render(RATE / Time::FRAME_RATE);
        }
        EXPECT_EQ(mix.back(), mix[mix.size() - 2]) << "left and right";
        return mix.back() / LOUDEST;
    }

    const float length = GetParam().seconds;
    // Declared before the engine and so destroyed after it: the folder outlives its reader.
    TempFolder assets;
    std::optional<Engine> engine;
    Ref<AudioSource> source;
};

constexpr float NEAR = 0.01f;

TEST_P(AudioTest, IsHeardFromItsStartTimeAtItsVolumeAndPitch) {
    Start(AudioOutput::Memory);
    // From 0.2, a tenth more gives 0.3. At pitch 2 the next 0.2 covers 0.4, giving 0.7, and then
    // 0.1 covers 0.2, giving 0.9, which the volume halves to 0.45. The last step would reach 1.3,
    // past the end.
    source->Play(0.2f * length);
    EXPECT_NEAR(LevelAfter(0.1f), 0.3f, NEAR);
    source->pitch = 2;
    EXPECT_NEAR(LevelAfter(0.2f), 0.7f, NEAR);
    source->volume = 0.5f;
    EXPECT_NEAR(LevelAfter(0.1f), 0.45f, NEAR);
    EXPECT_NEAR(LevelAfter(0.2f), 0, NEAR);
}

TEST_P(AudioTest, LoopsStartsOverAndFallsSilentWhenDisabled) {
    Start(AudioOutput::Memory);
    source->loop = true;
    source->Play();
    // Two whole rounds and 0.4 of the third.
    EXPECT_NEAR(LevelAfter(2.4f), 0.4f, NEAR);
    EXPECT_NEAR(source->PlayPosition(), 0.4f * length, NEAR);

    source->node.Clone().Destroy();
    EXPECT_NEAR(LevelAfter(0.1f), 0.5f, NEAR) << "a copy must not take the voice with it";

    source->Play();
    EXPECT_NEAR(LevelAfter(0.3f), 0.3f, NEAR);

    source->node.SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(LevelAfter(0.1f), 0, NEAR);
}

TEST_P(AudioTest, GoesOnAfterTheGameHasStalled) {
    Start(AudioOutput::Memory);
    source->loop = true;
    source->Play(0.1f * length);
    // The mixer runs three seconds ahead without a game step. That is three rounds of the short
    // clip but half of the long one, so the two end at different places and only a lower bound
    // fits both. Starting over from 0 would give 0.2 and fail.
    Mixer::Get().Render(3 * RATE);
    EXPECT_GT(LevelAfter(0.2f), 0.3f - NEAR);
}

TEST_P(AudioTest, IsPlayingFollowsTheUnscaledClockWithoutADevice) {
    Start(AudioOutput::None);
    Time::SetScale(0);
    source->pitch = 2;
    source->Play();
    // Called just to pass time. At pitch 2 this covers 0.9 of the clip, and the next call takes it
    // to 1.1, past the end.
    LevelAfter(0.45f);
    EXPECT_TRUE(source->IsPlaying());
    LevelAfter(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioTest, AMissingOrBrokenClipIsAFault) {
    Start(AudioOutput::None);
    // Starts with the mark of an Ogg page, so the name and first bytes look right and the failure
    // comes from what follows.
    std::ofstream(PathOf("broken")) << "OggS and then nothing";
    EXPECT_EQ(AudioClip::Load("broken"), nullptr);
    EXPECT_EQ(AudioClip::Load("missing"), nullptr);
    EXPECT_EQ(Log::TakeFaults().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Clips, AudioTest, testing::Values(EFFECT, STREAMED_MUSIC));

// Every clip's length drives the game's logic, so a peek must agree with opening the file, to the frame.
TEST(SoundFileTest, APeekTellsOfEveryClipOfTheGameWhatOpeningItWould) {
    int clips = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::DefaultFolder() + "/sounds")) {
        if (entry.path().extension() != ".ogg") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const SoundFile file(entry.path());
        const std::optional<SoundFile::Facts> facts = SoundFile::Peek(entry.path());
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->sampleRate, file.SampleRate());
        EXPECT_EQ(facts->frames, file.FrameCount());
        ++clips;
    }
    // An empty sounds folder would otherwise pass without a single comparison.
    EXPECT_GT(clips, 200);
}

TEST(SoundFileTest, AClipCutShortIsNotPeekedAt) {
    const TempFolder folder;
    const std::string path = folder / "cut.ogg";
    std::filesystem::copy_file(Assets::DefaultFolder() + "/sounds/BALL_SHOT.ogg", path);
    // An Ogg stream tells its length in its last page, which this cut damages or removes. The peek
    // must then give nothing, not a wrong length.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 100);
    EXPECT_FALSE(SoundFile::Peek(path));
    EXPECT_FALSE(SoundFile(path).IsUsable());
}

}  // namespace
}  // namespace brisken
