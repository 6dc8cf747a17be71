#pragma once

#include <string_view>

#include "engine/scene/Templates.h"
#include "engine/ui/TextField.h"
#include "frame/kit/Depth.h"
#include "frame/kit/Style.h"
#include "frame/kit/SwitchView.h"
#include "frame/kit/TabView.h"
#include "frame/widgets/NumberSpriteManager.h"
#include "frame/widgets/UiButtonController.h"
#include "frame/widgets/UiSlicedController.h"

namespace brisken {
class RecyclingList;
class Toggle;
}  // namespace brisken

namespace brisken::kit {

// The parts that every screen is built from. Each function adds one child to `parent`, centred on `at`.
// Options are designated initialisers, so name them in the order in which they stand here.

enum class Tone { Orange, Green, Blue, Red, Yellow, Purple, Grey, Paper };

inline constexpr float MIN_TOUCH_SIZE = 88;
inline constexpr At HEADING_AT{0, 590};
inline constexpr At BACK_BUTTON_AT{-303, 590};
inline constexpr At CORNER_BUTTON_AT{303, 590};  // opposite the back button, for help or options

// A part with one text. Show, hide and move it by its node.
struct Labelled {
    Node node;
    Ref<Text> text;
};

// A picture behind the whole screen: bg_classroom, bg_notebook or bg_chalkboard.
Ref<Sprite> Background(Node parent, std::string_view picture);

struct BackdropOptions {
    float z = 0;
    float alpha = 0.5f;  // at 0 it only blocks
    Color color = Color::Hex(0x1E1008);
};
// Dims the whole screen and swallows the touches meant for what lies behind it.
Ref<UiSpriteController> Backdrop(Node parent, const BackdropOptions& options = {});

struct ButtonOptions {
    At at;
    Vec2 size{360, 100};
    Tone tone = Tone::Orange;
    std::string_view icon;  // left of the caption, or above it on a button that is nearly square
    std::string_view caption;
    float fontSize = 0;  // 0 suits the height; a long caption shrinks either way
    bool pulse = false;  // for a screen's main button; its ObjectStress is on `face`
    Action onClick;
};
Ref<UiButtonController> Button(Node parent, const ButtonOptions& options);

struct RoundButtonOptions {
    At at;
    float size = 96;
    Tone tone = Tone::Orange;
    std::string_view icon;
    std::string_view caption;  // small, across the lower edge
    Action onClick;
};
Ref<UiButtonController> RoundButton(Node parent, const RoundButtonOptions& options);
Ref<UiButtonController> BackButton(Node parent, Action onClick, At at = BACK_BUTTON_AT);
// Recolours a Button or a RoundButton.
void SetTone(Ref<UiButtonController> button, Tone tone);

struct PictureButtonOptions {
    At at;
    Vec2 size;                 // the picture's own when zero
    std::string_view picture;  // without one the button is a bare touch area, to which children can be added
    float pressScale = 1.1f;
    Action onClick;
};
Ref<UiButtonController> PictureButton(Node parent, const PictureButtonOptions& options);

enum class Surface {
    Paper,       // with a white rim and a shadow
    Chalkboard,  // in a wooden frame
    Card,        // white and light, for a list's cell; it takes a tint
    Inset,       // a darker well within a paper panel
    Plate,       // a flat white rounded rectangle, to tint
};
struct PanelOptions {
    At at;
    Vec2 size{620, 600};
    Surface surface = Surface::Paper;
    std::string_view title;  // a Heading astride the top edge, reaching 45 units into the panel
    Color color;
    bool blocksTouches = false;
};
Node Panel(Node parent, const PanelOptions& options);

struct HeadingOptions {
    At at = HEADING_AT;
    Vec2 size{480, 92};
    std::string_view text;
};
Labelled Heading(Node parent, const HeadingOptions& options);

struct TabOptions {
    At at;
    Vec2 size{200, 88};
    std::string_view caption;
    bool selected = false;
    Action onClick;
};
// Its lower edge is square, to stand on a panel.
Ref<TabView> Tab(Node parent, const TabOptions& options);

struct SwitchOptions {
    At at;
    bool on = true;
    Action onClick;
};
// 160 by 72 units.
Ref<SwitchView> Switch(Node parent, const SwitchOptions& options);

struct InputFieldOptions {
    At at;
    Vec2 size{360, 88};
    std::string_view placeholder;
    TextField::ContentType contentType = TextField::ContentType::Standard;
    int characterLimit = 0;  // 0 for none
    float fontSize = 0;      // 0 suits the height
};
// A field for the player's text, in ink on a white well.
Ref<TextField> InputField(Node parent, const InputFieldOptions& options);

struct ToggleOptions {
    At at;
    Vec2 size{200, 88};
    std::string_view caption;
    bool on = false;
};
// A button that stands raised while off and pressed in while on. Give the toggles that exclude one another a group.
Ref<Toggle> ToggleButton(Node parent, const ToggleOptions& options);

struct ScrollListOptions {
    At at;      // the view's centre
    Vec2 size;  // of the view
    float itemSize = 80;
    float topPadding = 0;
    Template row;
};
// A vertical list over an elastic scroll view, clipped to the view. Its content waits for a RecyclingListSetup.
Ref<RecyclingList> ScrollList(Node parent, const ScrollListOptions& options);

struct BadgeOptions {
    At at;
    Vec2 size{100, 44};
    Tone tone = Tone::Red;
    std::string_view text = "NEW";
    float angle = 0;
};
Labelled Badge(Node parent, const BadgeOptions& options);

struct CounterOptions {
    At at;
    float width = 280;  // it is 64 units tall
    std::string_view icon = "coin";
    std::string_view text = "0";
};
Labelled Counter(Node parent, const CounterOptions& options);

struct NumberOptions {
    At at;
    std::string_view text = "0";  // digits, "+", "-" and "P"
    float height = 96;
    Color color = YELLOW;
    NumberSpriteManager::ANCHOR_TYPE anchor = NumberSpriteManager::ANCHOR_TYPE::CENTER;
};
// A number in the digit pictures, digit_0 to digit_9: white, to be tinted, and 96 units tall.
Ref<NumberSpriteManager> Number(Node parent, const NumberOptions& options);

// "タップでつぎへ" with a bobbing arrow, where a talk waits for a tap anywhere. It takes no touch itself.
Node TapHint(Node parent, At at);

}  // namespace brisken::kit
