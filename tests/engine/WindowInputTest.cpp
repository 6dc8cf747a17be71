#include <cstdio>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/GlSurface.h"
#include "engine/render/Screen.h"
#include "engine/window/InputEvents.h"
#include "engine/window/WindowSize.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

using WindowInputTest = EngineTest;

constexpr Vec2 HIDPI_POINTS{375, 667};  // two pixels to the point

TEST_F(WindowInputTest, MouseAndFingersArriveInPixelsFromTheBottomLeft) {
    const SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 5, .y = 5}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 600}},
        {.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 40, .x = 0.2f, .y = 0.25f}},
    };
    for (const SDL_Event& event : events) FeedInput(event, HIDPI_POINTS);
    Step();

    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_THAT(At(Input::Touches()[0].position), IsNear(At(201, 133), 0.01f));
    EXPECT_THAT(At(Input::Touches()[1].position), IsNear(At(150, 1000.5f), 0.01f));
    EXPECT_TRUE(Input::Touches()[0].isMouse);
    EXPECT_FALSE(Input::Touches()[1].isMouse);
}

TEST_F(WindowInputTest, ATouchIsNotCountedAgainAsAMouse) {
    FeedInput({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 40}}, HIDPI_POINTS);
    FeedInput({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}},
              HIDPI_POINTS);
    Step();
    EXPECT_EQ(Input::Touches().size(), 1u);
}

TEST_F(WindowInputTest, AHeldEscapeIsOnePress) {
    for (const Uint8 repeat : {0, 1}) {
        FeedInput({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}}, HIDPI_POINTS);
        Step();
        EXPECT_EQ(Input::WasBackPressed(), !repeat);
    }
}

TEST_F(WindowInputTest, TheImeComposesThenCommitsAsTypedText) {
    SDL_Event editing{.edit = {.type = SDL_TEXTEDITING, .start = 1}};
    std::snprintf(editing.edit.text, sizeof editing.edit.text, "%s", "なま");
    FeedInput(editing, HIDPI_POINTS);
    Step();
    EXPECT_EQ(Input::CompositionText(), "なま");
    EXPECT_EQ(Input::CompositionCaret(), 1);

    SDL_Event committed{.text = {.type = SDL_TEXTINPUT}};
    std::snprintf(committed.text.text, sizeof committed.text.text, "%s", "名前");
    FeedInput(committed, HIDPI_POINTS);
    Step();
    EXPECT_EQ(Input::CompositionText(), "");
    EXPECT_EQ(Input::TypedText(), "名前");
}

// SDL takes a new size as given while the window system may refuse it, as a bare X server refuses the full screen.
// The offscreen driver refuses likewise: its surface keeps the size that it was made at.
TEST_F(WindowInputTest, DrawingAndTheMouseFollowTheSizeGrantedNotTheSizeAsked) {
    constexpr int WIDE = 709, HIGH = 1260;
    GlSurface surface({.width = WIDE, .height = HIGH});
    SDL_SetWindowSize(surface.Handle(), 1440, 1440);
    int askedWidth = 0, askedHeight = 0;
    SDL_GetWindowSize(surface.Handle(), &askedWidth, &askedHeight);
    ASSERT_EQ(askedWidth, 1440);  // otherwise nothing was refused

    const Vec2 points = FitScreenToWindow(surface.Handle());
    EXPECT_EQ(Screen::Width(), WIDE);
    EXPECT_EQ(Screen::Height(), HIGH);
    EXPECT_EQ(points, Vec2(WIDE, HIGH));

    // A click near the bottom right corner of the window lands near that of the picture.
    FeedInput({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 700, .y = 1250}}, points);
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_THAT(At(Input::Touches()[0].position), IsNear(At(700.5f, 9.5f), 0.01f));
}

}  // namespace
}  // namespace brisken
