/*
 * Drives the tournament bracket's widgets directly and compares their texts, colours, sizes and
 * timing with worked cases. The fixture builds eight plates and three rounds of lines; a test
 * fills them through SetData or Fill, starts an animation where it needs one, and steps the game
 * to chosen moments. Clicks and roulette stops come back through callbacks into lists that the
 * tests read. Since the screen's own component never runs, a test that needs its reaction to a
 * stop has to supply it.
 */
#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/ColorPalet.h"
#include "data/GameDataParams.h"
#include "driver/ScreenReader.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "frame/kit/Depth.h"
#include "frame/widgets/UiButtonController.h"
#include "frame/widgets/UiSlicedController.h"
#include "support/GameTest.h"
#include "tournament/Scene_Tournament.h"
#include "tournament/TournamentLine.h"
#include "tournament/TournamentSaveData.h"
#include "tournament/TournamentUserData.h"
#include "tournament/templates/Builders.h"

namespace brisken {
namespace {

using TournamentType = GameSaveData::TournamentType;

// The bracket's plates and lines as the screen builds them, on a page of their own; the screen's component waits on
// a hidden holder, so that only the widgets run.
class BracketPlatesAndLinesTest : public GameTest {
protected:
    // Set here because SetUp hands the options to the driver as it starts the game.
    BracketPlatesAndLinesTest() { options.isOffline = true; }

    void SetUp() override {
        GameTest::SetUp();
        const Node holder = SceneManager::Instance()->node.AddChild("Holder");
        // Switched off before the component is added, so that the screen is never active even for
        // a frame.
        holder.SetActive(false);
        screen = holder.Add<Scene_Tournament>();
        page = SceneManager::Instance()->node.AddChild("Bracket");
        BuildPlatesAndLines(screen, page);
        Step();
    }

    Ref<TournamentLine> Line(int round, int match) const { return screen->tournamentLineList[round].line[match]; }
    Ref<TournamentUserData> Plate(int slot) const { return screen->userData[slot]; }

    // Fills a plate as the screen would, with callbacks that land in this fixture's lists. With
    // init set the plate is still undecided and hides its name and caption; own marks the player's
    // entry.
    void Fill(int slot, std::string name, int prefecture, bool own, bool init, TournamentType type) {
        Plate(slot)->SetData(slot, std::move(name), prefecture, 0, Delegate<void(int)>([this](int n) { Clicked(n); }),
                             Delegate<void(std::string)>([this](std::string name) { Stopped(std::move(name)); }), own,
                             init, type);
    }

    void Clicked(int slot) { clicked.push_back(slot); }
    void Stopped(std::string name) {
        stopped.push_back(name);
        // Pushed together with the name, so the same index in both lists belongs to one stop.
        stopFrames.push_back(Time::Frame());
    }

    Ref<Scene_Tournament> screen;
    Node page;
    std::vector<int> clicked;
    std::vector<std::string> stopped;
    std::vector<int64_t> stopFrames;
};

TEST_F(BracketPlatesAndLinesTest, TheBracketHasFourTwoAndOneMatchesWithTheLegsOfEachRound) {
    ASSERT_EQ(screen->tournamentLineList.size(), 3u);
    for (int round = 0; round < 3; ++round) {
        const auto& lines = screen->tournamentLineList[round].line;
        // Halves with each round: 4, 2, 1.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(4 >> round));
        for (const Ref<TournamentLine>& line : lines) {
            // Only the first round has first legs, so in later rounds index 0 of both firstLine
            // and animationLine is empty and must not be followed.
            EXPECT_EQ(static_cast<bool>(line->firstLine[0]), round == 0);
            EXPECT_TRUE(line->secondLine[0] && line->secondLine[1] && line->thirdLine);
            EXPECT_EQ(static_cast<bool>(line->animationLine[0]), round == 0);
            EXPECT_TRUE(line->animationLine[1] && line->animationLine[2]);
            EXPECT_TRUE(line->pointText[0] && line->pointText[1]);
        }
    }
    for (int slot = 0; slot < 8; ++slot) ASSERT_TRUE(Plate(slot) && Plate(slot)->button && Plate(slot)->dataBack);
}

TEST_F(BracketPlatesAndLinesTest, AResultShowsItsScoresAndPaintsTheWinnersPath) {
    struct Case {
        int first, second;
        bool playerWin;
        int winner;
        const char *shownFirst, *shownSecond;
    };
    // The higher score wins, and that holds for the negative codes too: -1 beats -2, so side 0
    // goes through, though both are shown as a dash. playerWin affects only the colour of the
    // path.
    const Case cases[] = {
        {21, 15, false, 0, "21", "15"},
        {11, 11, true, 1, "11", "11"},  // a tie goes to side 1
        {-1, -2, false, 0, "-", "-"},
        {-2, -1, true, 1, "-", "-"},  // the two stored retirements
    };
    const Ref<TournamentLine> line = Line(0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " : " << c.second);
        // The third argument asks for an animation and the last is its delay; with false the
        // finished result has to be there at once, without a step.
        line->SetData(c.first, c.second, false, c.playerWin, 0);
        EXPECT_EQ(line->winPlayer, c.winner);
        EXPECT_EQ(line->pointText[0]->GetText(), c.shownFirst);
        EXPECT_EQ(line->pointText[1]->GetText(), c.shownSecond);
        // Listed in the order of animationLine, so that index i compares a segment with the leg it
        // covers. Both sides share the third leg.
        const std::array legs{line->firstLine[c.winner], line->secondLine[c.winner], line->thirdLine};
        for (int i = 0; i < 3; ++i) {
            const Ref<UiSlicedController>& segment = line->animationLine[i];
            EXPECT_TRUE(segment->node.IsActiveSelf());
            EXPECT_EQ(segment->GetColor(), c.playerWin ? line->ownColor : line->defColor);
            // Over the winner's leg, in front of it, twice as thick and reaching over the joint.
            EXPECT_NEAR(segment->node.Position().x, legs[i]->node.Position().x, 0.01f);
            EXPECT_NEAR(segment->node.Position().y, legs[i]->node.Position().y, 0.01f);
            EXPECT_LT(segment->node.Position().z, legs[i]->node.Position().z);
            EXPECT_FLOAT_EQ(segment->DimensionsY(), legs[i]->DimensionsY() * 2);
            // Longer by half the leg's thickness: a leg 40 long and 4 thick is covered by a
            // segment 42 long and 8 thick.
            EXPECT_FLOAT_EQ(segment->DimensionsX(), legs[i]->DimensionsX() + legs[i]->DimensionsY() * 0.5f);
        }
    }
    line->Reset();
    for (const Ref<Text>& score : line->pointText) EXPECT_FALSE(score->node.IsActiveSelf());
    for (const auto& segment : line->animationLine) EXPECT_FALSE(segment->node.IsActiveSelf());
}

TEST_F(BracketPlatesAndLinesTest, ANewResultGrowsOneSegmentASecondAfterItsDelayAndItsScoresFadeIn) {
    const Ref<TournamentLine> line = Line(0, 2);
    // With a delay of 0.5 s and a second for each segment, the first grows from 0.5 to 1.5 s, the
    // second to 2.5 s and the third to 3.5 s. The checks below fall at 0.4, 0.7, 1.05, 1.55, 2.65
    // and 3.65 s after the start.
    line->SetData(8, 21, true, false, 0.5f);
    const float full = line->animationLineLength[0];
    ASSERT_GT(full, 0);
    for (const auto& segment : line->animationLine) EXPECT_FALSE(segment->node.IsActiveSelf());
    EXPECT_EQ(line->pointText[0]->GetAlpha(), 0);

    line->StartLineAnimation();
    StepSeconds(0.4f);
    EXPECT_TRUE(line->animationLine[0]->node.IsActiveSelf());
    // Still within the delay: the segment is switched on already, but has no length.
    EXPECT_EQ(line->animationLine[0]->DimensionsX(), 0);
    StepSeconds(0.3f);
    EXPECT_GT(line->animationLine[0]->DimensionsX(), 0);
    EXPECT_LT(line->animationLine[0]->DimensionsX(), full);
    EXPECT_FALSE(line->animationLine[1]->node.IsActiveSelf());
    StepSeconds(0.35f);
    // At 1.05 s the scores are fully visible while the first segment is still growing; they don't
    // wait for the whole path.
    EXPECT_NEAR(line->pointText[1]->GetAlpha(), 1, 0.05f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(line->animationLine[0]->DimensionsX(), full);
    EXPECT_TRUE(line->animationLine[1]->node.IsActiveSelf());
    StepSeconds(1.1f);
    EXPECT_TRUE(line->animationLine[2]->node.IsActiveSelf());
    StepSeconds(1);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(line->animationLine[i]->DimensionsX(), line->animationLineLength[i]);

    // A later round's match has no first legs: it grows from its second leg.
    const Ref<TournamentLine> semi = Line(1, 0);
    semi->SetData(21, 3, true, true, 0);
    // animationNo is the index of the segment that grows first, 1 here because index 0 is empty.
    EXPECT_EQ(semi->animationNo, 1);
    semi->StartLineAnimation();
    StepSeconds(0.5f);
    EXPECT_TRUE(semi->animationLine[1]->node.IsActiveSelf());
    EXPECT_GT(semi->animationLine[1]->DimensionsX(), 0);
    EXPECT_FALSE(semi->animationLine[2]->node.IsActiveSelf());

    // Shown without animation, a start changes nothing; a reset mid-growth stops it.
    const Ref<TournamentLine> other = Line(0, 3);
    other->SetData(21, 8, false, false, 0);
    const float shown = other->animationLine[0]->DimensionsX();
    other->StartLineAnimation();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(other->animationLine[0]->DimensionsX(), shown);
    EXPECT_EQ(other->pointText[0]->GetAlpha(), 1);
    semi->Reset();
    StepSeconds(2);
    for (const auto& segment : semi->animationLine) {
        // The semi-final's first entry is empty, so it is passed over.
        if (segment) {
            EXPECT_FALSE(segment->node.IsActiveSelf());
        }
    }
    // Left before its scores faded in, the match is shown at once on the next visit, scores and all.
    const Ref<TournamentLine> left = Line(0, 1);
    // The delay of 1 s is still running when the match is reset 0.2 s later, so neither the line
    // nor the scores have begun to show.
    left->SetData(21, 15, true, false, 1);
    left->StartLineAnimation();
    StepSeconds(0.2f);
    left->Reset();
    left->SetData(21, 15, false, false, 0);
    // Long enough to pass the moment when the abandoned animation would have begun, so one that
    // survived the reset would have had time to disturb the scores.
    StepSeconds(1.5f);
    for (const auto& score : left->pointText) EXPECT_EQ(score->GetAlpha(), 1);
}

TEST_F(BracketPlatesAndLinesTest, ThePlateShowsItsCaptionOnAStripThatFitsItsLength) {
    struct Case {
        TournamentType type;
        int prefecture;
        bool init;
        const char* caption;  // empty: no strip
        float width;
    };
    // Prefectures count from 0, so 12 is Tokyo and 36 Kagawa. The strip's width follows the
    // caption's length: 211 for four characters, 250 for five and 332 for seven. An undecided
    // plate shows four dashes whatever its prefecture, and so gets 211 even for -3.
    const Case cases[] = {
        {TournamentType::PREFECTURAL_COMPE, 36, false, "", 0},
        {TournamentType::REGIONAL_COMPE, 12, false, "東京代表", 211},
        {TournamentType::REGIONAL_COMPE, 36, false, "香川代表", 211},
        {TournamentType::REGIONAL_COMPE, 13, false, "神奈川代表", 250},
        {TournamentType::REGIONAL_COMPE, 99, false, "北海道代表", 250},  // out of range: the first prefecture
        {TournamentType::REGIONAL_COMPE, 13, true, "ーーーー", 211},
        {TournamentType::NATIONAL_COMPE, 0, false, "北海道東北代表", 332},
        {TournamentType::NATIONAL_COMPE, -3, true, "ーーーー", 211},
    };
    const Ref<TournamentUserData> plate = Plate(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Fill(3, "みどり", c.prefecture, false, c.init, c.type);
        EXPECT_EQ(plate->dataBack->node.IsActiveSelf(), *c.caption != 0);
        // One plate serves all the cases, so with the strip hidden its text and width say nothing
        // about this one.
        if (!*c.caption) continue;
        EXPECT_EQ(plate->dataText->GetText(), c.caption);
        EXPECT_FLOAT_EQ(plate->dataBack->DimensionsX(), c.width);
    }
    Fill(3, "みどり", 20, true, false, TournamentType::NATIONAL_COMPE);
    EXPECT_EQ(plate->dataText->GetText(), GameDataParams::GetRegionalName(20) + "代表");
    EXPECT_EQ(plate->button->TextureName(), "underlay38");
    EXPECT_EQ(plate->userNameText[0]->GetText(), "みどり");
    // Until it is decided, even the player's own plate keeps the ordinary picture and a blank
    // name, so the draw isn't given away.
    Fill(3, "みどり", 20, true, true, TournamentType::NATIONAL_COMPE);
    EXPECT_EQ(plate->button->TextureName(), "underlay37");
    EXPECT_EQ(plate->userNameText[0]->GetText(), "");

    // Another player's name is drawn as written and shrunk onto the plate, and the widest caption onto its strip.
    const std::string odd = "<color=#FF0000>ながいながいながいなまえのせんしゅ</color>";
    Fill(3, odd, 0, false, false, TournamentType::NATIONAL_COMPE);
    EXPECT_EQ(plate->userNameText[0]->PlainText(), odd);
    EXPECT_LE(plate->userNameText[0]->Size().x, plate->button->GetSprite()->Size().x);
    EXPECT_LE(plate->dataText->Size().x, plate->dataBack->DimensionsX());

    // The callback must report the slot that Fill passed in, here 3.
    plate->button->ButtonClick();
    EXPECT_THAT(clicked, testing::ElementsAre(3));
}

TEST_F(BracketPlatesAndLinesTest, EveryPlateSpinsItsTurnsThroughTheUndecidedNamesAndStopsOnItsOwn) {
    std::vector<std::string> names{"あおい", "ともや", "かなた", "みどり", "ちか", "ゆみ", "ひろし", "たくみ"};
    std::vector<int> slots{0, 1, 2, 3, 4, 5, 6, 7};
    for (int n = 0; n < 8; ++n) {
        Fill(n, names[n], 36, n == 0, true, TournamentType::REGIONAL_COMPE);
        // Each plate gets its own final name and two turns more than the one before: 5 for plate
        // 0, up to 19 for plate 7. That spacing fixes the order in which they stop.
        Plate(n)->SetRouletteData(n, names[n], 5 + 2 * n, names, slots);
    }
    // The scene's answer to a stop: that name leaves the lists of every plate.
    std::vector<std::string> left = names;
    std::vector<int> leftSlots = slots;
    // Catches up with stops not yet handled. The number of names already removed is also the index
    // of the next one in stopped: with 8 left and 1 stopped, 9 > 8, so stopped[0] is taken out,
    // and 7 + 1 ends the loop.
    const auto settle = [&] {
        while (left.size() + stopped.size() > names.size()) {
            const auto at = std::find(left.begin(), left.end(), stopped[names.size() - left.size()]);
            // The slot goes first, while the iterator into the names is still valid; both lists
            // must lose the same position to stay paired.
            leftSlots.erase(leftSlots.begin() + (at - left.begin()));
            left.erase(at);
            for (int n = 0; n < 8; ++n) Plate(n)->SetRouletteNameList(leftSlots, left);
        }
    };

    const int64_t start = Time::Frame();
    // All start on one frame, so a single start time serves every plate's measurement.
    for (int n = 0; n < 8; ++n) Plate(n)->StartRoulette();
    // Plate 2's front face after each turn: two names on each time, its own after the last.
    const Ref<TournamentUserData> watched = Plate(2);
    std::vector<std::string> fronts;
    bool wasTurned = false;
    const Ref<AudioManager> audio = AudioManager::Instance();
    bool clicked7 = false;
    // The limit of 600 frames turns a plate that never stops into a failed count below.
    for (int frame = 0; frame < 600 && stopped.size() < 8; ++frame) {
        Step();
        // Run after each step, so that the plates still spinning have the shorter lists before
        // their next turn.
        settle();
        const bool turned = watched->isRouletteChangeName;
        // The flag falling from true to false marks the end of a turn, when the front shows the
        // name it has settled on. Plate 2 makes 5 + 2 * 2 turns, hence the nine names expected
        // below.
        if (wasTurned && !turned) fronts.push_back(watched->userNameText[0]->GetText());
        wasTurned = turned;
        // Latched, because the sound may be over by the time the loop ends.
        clicked7 = clicked7 || audio->IsSePlaying(Se::SE_TURN_OVER);
    }
    ASSERT_EQ(stopped.size(), 8u);
    EXPECT_EQ(stopped, names);  // in slot order: plate n makes 5 + 2n turns
    ASSERT_EQ(fronts.size(), 9u);
    EXPECT_EQ(fronts.front(), "ちか");  // start 2, then two on
    EXPECT_EQ(fronts.back(), "かなた");
    for (int n = 0; n < 8; ++n) {
        EXPECT_FALSE(Plate(n)->IsRouletteAnimation());
        EXPECT_EQ(Plate(n)->userNameText[0]->GetText(), names[n]);
        EXPECT_EQ(Plate(n)->userNameText[1]->GetText(), names[n]) << "the back too holds the plate's own entrant";
        // The plates were filled as undecided, so the player's picture on plate 0 shows that
        // stopping is what reveals it.
        EXPECT_EQ(Plate(n)->button->TextureName(), n == 0 ? "underlay38" : "underlay37");
        EXPECT_EQ(Plate(n)->dataText->GetText(), "香川代表");
        const float seconds = static_cast<float>(stopFrames[n] - start) * Time::FRAME_SECONDS;
        std::printf("plate %d stops after %.3f s\n", n, seconds);
        // A turn ends on the first frame past its length, and the next starts from nought.
        const int framesPerTurn = static_cast<int>(
            std::ceil(TournamentUserData::ROT_TIME / TournamentUserData::ROULETTE_SPEED / Time::FRAME_SECONDS - 1e-4));
        EXPECT_NEAR(seconds, static_cast<float>((5 + 2 * n) * framesPerTurn) * Time::FRAME_SECONDS,
                    Time::FRAME_SECONDS * 1.5f);
    }
    EXPECT_TRUE(clicked7);
}

// What the camera draws of a turning plate, frame by frame: whichever face is turned toward the viewer shows its
// name, on the orange plate exactly when that name is the player's.
TEST_F(BracketPlatesAndLinesTest, EachFaceOfATurningPlateShowsItsNameOnThePictureOfItsEntrant) {
    const std::vector<std::string> names{"あおい", "ともや", "かなた", "みどり", "ちか", "ゆみ", "ひろし", "たくみ"};
    const std::vector<int> slots{0, 1, 2, 3, 4, 5, 6, 7};
    constexpr int PLAYER = 3;  // the back name of plate 0's first turn
    // In front of the title, whose pictures go on moving behind.
    page.SetLocalPosition({0, 0, kit::depth::SCREEN_FRONT});
    GameSaveData::SetTournamentPtNo(PLAYER);
    // Only the player's slot is filled as own, and it matches the number saved above; the check on
    // the plate's colour below relies on the two agreeing.
    for (int n = 0; n < 8; ++n) Fill(n, names[n], 36, n == PLAYER, true, TournamentType::PREFECTURAL_COMPE);
    const Ref<TournamentUserData> plate = Plate(0);
    plate->SetRouletteData(0, names[0], 5, names, slots);
    plate->StartRoulette();

    // Image rows run opposite to the layout's y, so in an image 100 high a y of 0 is read from row
    // 99.
    const auto pixelAt = [](const Image& image, Vec2 layout) {
        const Vec2 pixel = screen_reader::LayoutToPixels(layout);
        return image.At(static_cast<int>(pixel.x), image.height - 1 - static_cast<int>(pixel.y));
    };
    const Vec2 middle(plate->button->node.Position());
    // Samples every third unit of a box 180 by 24 around the plate's middle and compares the three
    // colour bytes; one differing point is enough to show that a name was drawn.
    const auto nameDiffers = [&](const Image& with, const Image& without) {
        for (float x = -90; x <= 90; x += 3)
            for (float y = -12; y <= 12; y += 3)
                if (std::memcmp(pixelAt(with, middle + Vec2(x, y)), pixelAt(without, middle + Vec2(x, y)), 3) != 0)
                    return true;
        return false;
    };
    constexpr float WELL_TURNED = 0.5f;  // a cosine of the turn: nearer edge-on, a face is a sliver
    int frontsSeen = 0, backsSeen = 0, orangeSeen = 0;
    for (int frame = 0; frame < 36; ++frame) {
        Step();
        // Turns the time spent in this turn into degrees. The front faces the viewer while the
        // cosine is positive: at 150 degrees it is about -0.87, so the back is read, and at 100
        // degrees it is about -0.17, so the frame is skipped.
        const float turn = plate->rotTime / TournamentUserData::ROT_TIME * 360;
        const float facing = std::cos(turn * 3.14159265f / 180);
        if (std::abs(facing) < WELL_TURNED) continue;
        const int face = facing > 0 ? 0 : 1;
        const Ref<Text>& label = plate->userNameText[face];
        if (label->GetText().empty()) continue;  // the first quarter: the front is still blank
        SCOPED_TRACE(testing::Message() << "turned " << turn << " degrees, showing " << label->GetText());
        const Image shown = CaptureScreen();
        const std::string name = label->GetText();
        // The name is blanked and put back with no step in between, so the two captures show the
        // same moment and can differ only by the text.
        label->SetLiteral("");
        const Image blank = CaptureScreen();
        label->SetLiteral(name);
        EXPECT_TRUE(nameDiffers(shown, blank)) << "the name is drawn";
        const bool isPlayers = plate->userNo[face] == PLAYER;
        // Taken 125 to the left of the middle, outside the box searched for the name, to read the
        // plate's own colour.
        const uint8_t* plateColour = pixelAt(shown, middle + Vec2(-125, 0));
        // Little blue means the orange plate. The comparison works both ways: the player's name
        // must have it, and another's must not.
        EXPECT_EQ(plateColour[2] < 110, isPlayers) << "blue " << static_cast<int>(plateColour[2]);
        ++(face == 0 ? frontsSeen : backsSeen);
        orangeSeen += isPlayers;
    }
    // Frames near edge-on or with a blank face are skipped, so these minimums make sure that both
    // faces and the player's name really were examined.
    EXPECT_GE(frontsSeen, 4);
    EXPECT_GE(backsSeen, 8);
    EXPECT_GE(orangeSeen, 3);
}

TEST_F(BracketPlatesAndLinesTest, TheRouletteStandsStillWhileTheGameClockIsPausedAndStopsWhenThePlateIsHidden) {
    const std::vector<std::string> names{"あ", "い", "う"};
    Fill(1, "い", 0, false, true, TournamentType::PREFECTURAL_COMPE);
    // Forty turns keep the plate spinning throughout the checks below.
    Plate(1)->SetRouletteData(1, "い", 40, names, {0, 1, 2});
    Plate(1)->StartRoulette();
    StepSeconds(0.5f);
    // Only plate 7 clicks.
    EXPECT_FALSE(AudioManager::Instance()->IsSePlaying(Se::SE_TURN_OVER));
    // Frames still pass at scale 0, but the turn must not advance with them. The scale is put back
    // afterwards, or the roulette would stay frozen for the rest of the test.
    Time::SetScale(0);
    const float rot = Plate(1)->rotTime;
    Step(30);
    EXPECT_EQ(Plate(1)->rotTime, rot);
    Time::SetScale(1);
    // Lists shrunk to one name mid-turn keep the index in range.
    Plate(1)->SetRouletteNameList({1}, {"い"});
    StepSeconds(1);
    EXPECT_EQ(Plate(1)->userNameText[0]->GetText(), "い");
    // Hiding the plate ends its roulette without calling the stop callback, which is why stopped
    // stays empty.
    Plate(1)->node.SetActive(false);
    EXPECT_FALSE(Plate(1)->IsRouletteAnimation());
    EXPECT_TRUE(stopped.empty());
}

TEST_F(BracketPlatesAndLinesTest, AnEliminatedPlateGreysAtOnceOrFadesAfterItsDelay) {
    Fill(4, "ちか", 30, false, false, TournamentType::REGIONAL_COMPE);
    const Ref<TournamentUserData> plate = Plate(4);
    plate->Lose(false, 0);
    EXPECT_EQ(plate->userNameText[0]->GetColor(), ColorPalet::gray);
    EXPECT_EQ(plate->button->GetColor(), ColorPalet::gray);
    EXPECT_EQ(plate->dataBack->GetColor(), ColorPalet::gray);

    // Filling the plate again restores its white colours, so the delayed case starts afresh.
    Fill(4, "ちか", 30, false, false, TournamentType::REGIONAL_COMPE);
    EXPECT_EQ(plate->button->GetColor(), ColorPalet::white);
    plate->Lose(true, 1);
    // With a delay of 1 s the plate is still white at 0.9 s, and the fade is complete by 1.6 s.
    plate->StartLoseAnimation();
    StepSeconds(0.9f);
    EXPECT_EQ(plate->button->GetColor(), ColorPalet::white);
    StepSeconds(0.7f);
    EXPECT_EQ(plate->userNameText[0]->GetColor(), ColorPalet::gray);
    EXPECT_EQ(plate->button->GetColor(), ColorPalet::gray);
    EXPECT_EQ(plate->dataBack->GetColor(), ColorPalet::gray);
}

}  // namespace
}  // namespace brisken
