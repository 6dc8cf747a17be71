/*
 * Plays finger, key and input method events into text fields and toggles and checks focus, text,
 * display and notifications. The fixture builds two fields under one root and records each change
 * of the first in a list. Input is queued through helpers that also step the engine, because a
 * test can see its effect only after a frame has handled it. A field must be tapped before it
 * takes typed text.
 */
#include "engine/ui/TextField.h"

#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchArea.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

// The root sits at the layout centre, so these points match the offsets given to AddField. NOWHERE
// lies outside both touch areas, which reach 150 sideways and 40 up and down.
constexpr Vec2 FIELD_AT = LAYOUT_CENTER, OTHER_AT = LAYOUT_CENTER + Vec2(0, 300), NOWHERE{10, 10};

class TextFieldTest : public EngineTest {
protected:
    TextFieldTest() {
        Camera::Add2D(Node::Create("Cameras"));
        root.SetLayer(Layer::Ui);
        root.SetLocalPosition(At(LAYOUT_CENTER));
        field = AddField({0, 0});
        other = AddField({0, 300});
        field->onValueChanged.Add([this] { changes.push_back(field->GetText()); });
        Step();
    }

    Ref<TextField> AddField(Vec2 at) {
        Node node = root.AddChild("Field", At(at));
        node.Add<TouchArea>(Vec2(300, 80));
        auto made = node.Add<TextField>();
        made->textComponent = AddText(node, "");
        made->caret = node.AddChild("Caret");
        return made;
    }

    void Tap(Vec2 at) {
        Input::Get().FingerDown(0, at);
        // The finger has to be down for a whole frame; otherwise press and release would fall into
        // the same one.
        Step();
        Input::Get().FingerUp(0);
        StepSeconds(0.4f);  // past the click and the wait that follows it
    }
    void Type(std::string_view text) {
        Input::Get().Type(text);
        Step();
    }
    void Backspace() {
        Input::Get().KeyDown(Key::Backspace);
        Step();
        // Without the release and its own step, the next call would not be a fresh press, and
        // tests call this several times in a row.
        Input::Get().KeyUp(Key::Backspace);
        Step();
    }

    Node root = Node::Create("Root");
    Ref<TextField> field, other;
    std::vector<std::string> changes;
};

TEST_F(TextFieldTest, TakesTypedTextOnlyWhileFocusedByATap) {
    Type("ab");
    EXPECT_EQ(field->GetText(), "");

    Tap(FIELD_AT);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_EQ(TextField::Focused().Get(), field.Get());
    EXPECT_TRUE(Input::TextInputArea().has_value()) << "the keyboard comes up beside it";
    Type("たろ");
    Type("う");
    // Takes away one whole character, which here is three bytes of UTF-8.
    Backspace();
    EXPECT_EQ(field->GetText(), "たろ");
    EXPECT_EQ(field->textComponent->GetText(), "たろ");
    EXPECT_EQ(changes, (std::vector<std::string>{"たろ", "たろう", "たろ"}));
    EXPECT_EQ(other->GetText(), "");

    Tap(OTHER_AT);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_TRUE(other->IsFocused()) << "one field has the focus at a time";
    Tap(NOWHERE);
    EXPECT_FALSE(other->IsFocused());
    EXPECT_FALSE(Input::TextInputArea().has_value());
    Type("x");
    EXPECT_EQ(field->GetText() + other->GetText(), "たろ");
}

TEST_F(TextFieldTest, EndsFocusAtEnterAndWhenDeactivated) {
    Tap(FIELD_AT);
    Input::Get().KeyDown(Key::Enter);
    Step();
    EXPECT_FALSE(field->IsFocused());
    Tap(FIELD_AT);
    field->node.SetActive(false);
    // Checked without a step: deactivation must end the focus at once.
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input::TextInputArea().has_value());
}

TEST_F(TextFieldTest, DigitsOnlyAndTheLimitCountCharacters) {
    field->contentType = TextField::ContentType::IntegerNumber;
    field->characterLimit = 3;
    Tap(FIELD_AT);
    // The letter, the full-width digit and the minus are dropped and do not use up the limit. That
    // leaves 1, 2, 3 and 4, of which the first three fit.
    Type("1a２2-34");
    EXPECT_EQ(field->GetText(), "123");
    Backspace();
    Backspace();
    Backspace();
    // The fourth press meets an empty field and must do nothing.
    Backspace();
    EXPECT_EQ(field->GetText(), "");

    other->characterLimit = 2;
    Tap(OTHER_AT);
    Type("あいう");
    EXPECT_EQ(other->GetText(), "あい");
}

TEST_F(TextFieldTest, ShowsTheCompositionAfterTheTextWithoutKeepingIt) {
    Tap(FIELD_AT);
    Type("な");
    // Text still being composed is display only: the component shows it behind the kept text,
    // while GetText leaves it out. Backspace belongs to the composition for as long as there is
    // one, so the kept text stays whole.
    Input::Get().Compose("まえ", 2);
    Step();
    EXPECT_EQ(field->textComponent->GetText(), "なまえ");
    EXPECT_EQ(field->GetText(), "な");
    Backspace();
    EXPECT_EQ(field->GetText(), "な") << "the IME's backspace";
    // An empty composition ends it, and the final words then arrive as ordinary typed text.
    Input::Get().Compose("", 0);
    Type("名前");
    EXPECT_EQ(field->GetText(), "な名前");
    EXPECT_EQ(field->textComponent->GetText(), "な名前");
}

TEST_F(TextFieldTest, CodeThatSetsADifferentTextTellsAndMarkupIsShownLiterally) {
    field->SetText("<b>x</b>");
    // Setting the same text again must not notify, hence a single entry in the list.
    field->SetText("<b>x</b>");
    EXPECT_EQ(changes, (std::vector<std::string>{"<b>x</b>"}));
    EXPECT_EQ(field->textComponent->PlainText(), "<b>x</b>");
}

TEST_F(TextFieldTest, OneNotInteractableIsDimmedAndNeitherFocusesNorClicks) {
    int clicks = 0;
    field->onClick = [&clicks] { ++clicks; };
    const Ref<Sprite> sprite = field->node.Add<Sprite>();
    sprite->color = Color::Hex(0xFF6C00);
    field->SetInteractable(false);
    EXPECT_LT(sprite->color.r, 0.7f);
    EXPECT_LT(field->textComponent->style.color.r, colors::INK.r + 1e-6f);
    Tap(FIELD_AT);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(clicks, 0);

    field->SetInteractable(true);
    // Compared exactly: the colour from before the dimming has to come back without rounding loss.
    EXPECT_EQ(sprite->color, Color::Hex(0xFF6C00));
    Tap(FIELD_AT);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(clicks, 1);
    field->SetInteractable(false);
    Step();
    EXPECT_FALSE(field->IsFocused()) << "made not interactable while focused";
}

TEST_F(TextFieldTest, TogglesOfAGroupExcludeOneAnother) {
    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> told;
    for (const float x : {-200.f, 200.f}) {
        Node node = root.AddChild("Toggle", At(x, -300));
        node.Add<TouchArea>(Vec2(150, 100));
        auto toggle = node.Add<Toggle>();
        toggle->graphic = node.AddChild("Check");
        toggles.push_back(toggle);
    }
    // A second loop, because the group needs the finished list with all toggles in it. The
    // listener copies its toggle handle but refers to the lists, which must outlive the calls.
    for (const Ref<Toggle>& toggle : toggles) {
        toggle->group = toggles;
        toggle->onValueChanged.Add([&told, &toggles, toggle](bool on) {
            told.push_back(fmt::format("{}{}", toggle.Get() == toggles[0].Get() ? "boy" : "girl", on ? "+" : "-"));
        });
    }
    toggles[0]->SetIsOn(true);
    Step();
    EXPECT_TRUE(toggles[0]->graphic.IsActive());
    EXPECT_FALSE(toggles[1]->graphic.IsActive());

    Tap(LAYOUT_CENTER + Vec2(200, -300));
    // The toggle that goes off reports before the one that comes on.
    EXPECT_EQ(told, (std::vector<std::string>{"boy+", "boy-", "girl+"}));
    Tap(LAYOUT_CENTER + Vec2(200, -300));
    EXPECT_TRUE(toggles[1]->IsOn()) << "a tap on the one that is on leaves it on";
    // Already on, so nothing changes and nobody is told.
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(told.size(), 3u);
}

}  // namespace
}  // namespace brisken
