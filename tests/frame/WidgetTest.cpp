/*
 * Exercises small interface parts one at a time: buttons, digit pictures, translated labels,
 * blinking, fades, tweens and particle timers. Each test adds its part to the fixture's page, lets
 * a known amount of time pass and compares the state with a value worked out from the speed or
 * duration it was given. Parts that react to being enabled are tested by switching the whole page
 * off and on.
 */
#include "data/Define.h"
#include "engine/effects/ParticleSystem.h"
#include "frame/FrameTest.h"
#include "frame/StateBaseClass.h"
#include "frame/effects/FlashingScript.h"
#include "frame/effects/ParticleController.h"
#include "frame/effects/SpriteColorSetter.h"
#include "frame/effects/TweenPosition.h"
#include "frame/localize/TextLabelController.h"
#include "frame/widgets/ObjectStress.h"

namespace brisken {
namespace {

using WidgetTest = FrameTest;
using ANCHOR_TYPE = NumberSpriteManager::ANCHOR_TYPE;
using testing::ElementsAre;

TEST_F(WidgetTest, AButtonKeepsItsWiringWhenAddedListenersAreRemoved) {
    const auto button = kit::Button(page, {.caption = "OK", .onClick = Note("wired")});
    button->AddClickEvent(Note("added"));
    Play("tap \"OK\"");
    button->RemoveClickEvent();
    Play("tap \"OK\"");
    EXPECT_THAT(calls, ElementsAre("wired", "added", "wired"));
}

TEST_F(WidgetTest, APulsingButtonHoldsStillUnderTheFinger) {
    const Node face = kit::Button(page, {.pulse = true})->face;
    StepSeconds(0.785f);
    EXPECT_NEAR(face.LocalScale().x, 1.105f, 1e-3);
    // The press lasts a full second, so a pulse that went on would have left this scale.
    Play("down 0 375 667\nwait 1");
    EXPECT_NEAR(face.LocalScale().x, 1.105f, 1e-3);
}

TEST_F(WidgetTest, NumbersAreAlignedAndShrinkToTheirBudget) {
    const float width = pictures::SizeOf("digit_0").x, gap = 10, advance = width + gap;
    // The budget is three digits. Five digits shrink to 3 / 5 = 0.6, with the first two steps left
    // of the centre, and the following "12" must be back at full size. Aligned right, the gap
    // after the last digit is kept: "1?3" has its last centre at width / 2 - advance, so its edge
    // is one gap left of the origin.
    const struct {
        const char* text;
        ANCHOR_TYPE anchor;
        float first, step;
    } cases[] = {
        {"12", ANCHOR_TYPE::LEFT, width / 2, advance},
        {"12345", ANCHOR_TYPE::CENTER, -2 * advance * 0.6f, advance * 0.6f},
        {"12", ANCHOR_TYPE::CENTER, -advance / 2, advance},
        {"1?3", ANCHOR_TYPE::RIGHT, width / 2 - 3 * advance, advance},
    };
    const auto number = kit::Number(page, {});
    number->DIGITS_NUM = 3;
    for (const auto& [text, anchor, first, step] : cases) {
        number->SetAnchorType(anchor);
        number->SetNumber(text, 1, gap);
        Step();
        EXPECT_NEAR(number->GetTransform(0).LocalPosition().x, first, 1e-3) << text;
        EXPECT_NEAR(number->GetTransform(1).LocalPosition().x, first + step, 1e-3) << text;
        // Digits left over from "12345" must not be counted when the shorter texts follow.
        EXPECT_EQ(number->node.Descendants(false).size(), std::string_view(text).size());
    }
    // A character that is not a digit keeps its place and reads as 0.
    EXPECT_EQ(number->GetNumber(1), 0);
    EXPECT_EQ(number->GetNumber(2), 3);
}

TEST_F(WidgetTest, PicturesAndLabelsTakeTheLanguageWhenEnabled) {
    const auto picture = AddUiSprite(page, "loading_text");
    picture->ENGLISH_CHANGE_FLG = true;
    const auto label = AddText(page, "もどる")->node.Add<TextLabelController>();
    label->ENGLISH_TEXT = "Back";
    Step();

    for (const bool isEnglish : {true, false}) {
        Prefs::SetInt("LanguageNo", isEnglish);
        // The language is read when a part is enabled, so changing the setting takes effect only
        // after this switch.
        page.SetActive(false);
        page.SetActive(true);
        EXPECT_EQ(picture->TextureName(), isEnglish ? "loading_text_English" : "loading_text");
        EXPECT_EQ(label->GetText(), isEnglish ? "Back" : "もどる");
    }
}

TEST_F(WidgetTest, ABlinkAlternatesAndStartsVisibleEachTime) {
    const Ref<Sprite> sprite = AddSprite(page, "coin");
    sprite->node.Add<FlashingScript>();
    // Half a second of offset puts each look in the middle of a one-second phase, away from the
    // moment of change.
    StepSeconds(0.5f);
    for (const bool isVisible : {true, false, true}) {
        EXPECT_EQ(sprite->IsEnabled(), isVisible);
        StepSeconds(1);
    }
    // After 3.5 seconds the sprite is in a hidden phase, so being visible afterwards shows that
    // the blink began anew.
    page.SetActive(false);
    page.SetActive(true);
    EXPECT_TRUE(sprite->IsEnabled());
}

TEST_F(WidgetTest, AFadeBegunDuringAPauseRunsAfterIt) {
    const Ref<Sprite> sprite = AddSprite(page, "coin");
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::GAME);
    // The argument is a speed, not a duration: at 2 per second, 0.25 seconds give an alpha of 0.5.
    // The five paused frames must add nothing.
    sprite->node.Add<SpriteColorSetter>()->FadeIn(2);
    Step(5);
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::NONE);
    StepSeconds(0.25f);
    EXPECT_NEAR(sprite->GetAlpha(), 0.5f, 0.04f);
}

TEST_F(WidgetTest, AResumedLinearTweenJumpsAheadAndEndsExactly) {
    const auto tween = page.AddChild("Mover").Add<TweenPosition>();
    tween->Play({}, {100, 0, 0}, 5, 0);
    StepSeconds(1);
    tween->Pause();
    StepSeconds(2);
    EXPECT_NEAR(tween->node.LocalPosition().x, 20, 0.5);
    tween->Resume();
    Step();
    // The tween covers 20 units a second and its clock runs on during the pause. One second before
    // it and two within it make 3 * 20 = 60.
    EXPECT_NEAR(tween->node.LocalPosition().x, 60, 0.5);
    // Six seconds have now passed for a tween of five, so the position has to be exactly the end
    // and not beyond it.
    StepSeconds(3);
    EXPECT_EQ(tween->node.LocalPosition().x, 100);
}

TEST_F(WidgetTest, AParticleActionFiresOnceAndOnlyWhenArmed) {
    const auto control = page.Add<ParticleController>();
    // A looping effect does not end by itself, so a stop can come only from the timed action.
    control->particle = AddParticles(page, {.picture = "coin", .loop = true});
    control->pauseAction.TIME = 0.5f;
    StepSeconds(1);
    EXPECT_TRUE(control->particle->IsPlaying());
    control->SetIsPauseActive(true);
    StepSeconds(0.6f);
    EXPECT_FALSE(control->particle->IsPlaying());
    // Started again by hand, it must go on playing: the action has been used up by firing once.
    control->particle->Play();
    StepSeconds(1);
    EXPECT_TRUE(control->particle->IsPlaying());
}

}  // namespace
}  // namespace brisken
