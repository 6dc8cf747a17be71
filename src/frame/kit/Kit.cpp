/*
 * Builds the common parts of the screens as child nodes made of pictures, texts and touch areas. A
 * builder typically adds a node, lays a picture on it through AddShape and then adds texts and
 * icons; what can be pressed goes through MakeButton, which joins a touch area to a
 * UiButtonController. Pictures are chosen by name, from a stem and a Tone or from a Surface. Tab
 * and Switch set their state last, because doing so writes to the button and text made just
 * before.
 */
#include "frame/kit/Kit.h"

#include <algorithm>

#include "engine/effects/Animator.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchArea.h"
#include "frame/widgets/ObjectStress.h"

namespace brisken::kit {
namespace {

// These agree with tools/art/draw_kit.py.
constexpr float SHADOW_MARGIN = 14;  // round the shape in every picture that casts a shadow
constexpr float BUTTON_HEIGHT = 88, ROUND_SIZE = 96, BADGE_HEIGHT = 44, HEADING_HEIGHT = 92, DIGIT_HEIGHT = 96;
constexpr float LIP_LIFT = 3.5f;  // a button's face stands above its lip, and so above its middle
constexpr float ICON_SIZE = 64;
constexpr float HINT_SIZE = 32;
constexpr float HINT_TEXT_X = -26, HINT_ARROW_X = 122, HINT_BOB = 6, HINT_BOB_TIME = 0.8f;

// Indexed by the value of Tone, as SURFACE_PICTURES is by Surface. The order must follow the enums
// in Kit.h, and a value added there needs an entry here too.
constexpr const char* TONE_NAMES[] = {"orange", "green", "blue", "red", "yellow", "purple", "grey", "paper"};
constexpr const char* SURFACE_PICTURES[] = {"kit_paper", "kit_chalkboard", "kit_card", "kit_inset", "kit_plate"};

constexpr Vec2 BLOCKER_SIZE{4000, 4000};  // also the bands beside the letterbox

std::string Toned(std::string_view stem, Tone tone) {
    return std::string(stem) + TONE_NAMES[static_cast<int>(tone)];
}

// The shape fills `size` and its shadow lies outside. `zoom` scales the corners and the rim.
Ref<Sprite> AddShape(Node node, std::string_view picture, Vec2 size, float zoom = 1) {
    const Ref<Sprite> sprite = node.Add<Sprite>(picture);
    // The margin is added before scaling, so the shape itself comes out at exactly `size`. For 360
    // by 100 at zoom 1.25 the sprite is 288 + 28 by 80 + 28, drawn at 395 by 135, which leaves
    // 17.5 units for the shadow on each side. A zoom of 0 would divide by zero.
    sprite->size = size / zoom + 2 * SHADOW_MARGIN;
    sprite->scale = {zoom, zoom, 1};
    return sprite;
}

// The scale takes the picture to be ICON_SIZE units across: a size of 96 gives 1.5.
Ref<Sprite> AddIcon(Node parent, std::string_view picture, At at, float size) {
    return AddSprite(parent, picture, {.at = at, .scale = size / ICON_SIZE});
}

// Makes `node` pressable. The touch area can reach beyond the picture: a button of 200 by 60 is
// touched over 200 by 88.
Ref<UiButtonController> MakeButton(Node node, Vec2 size, Action onClick, float pressScale = 1.1f) {
    node.Add<TouchArea>(Vec2(std::max(size.x, MIN_TOUCH_SIZE), std::max(size.y, MIN_TOUCH_SIZE)));
    const Ref<UiButtonController> button = node.Add<UiButtonController>();
    button->targetScale = pressScale;
    // On an active object the button has been set up already.
    if (node.IsActive()) button->GetButton()->targetScale = pressScale;
    button->Bind(std::move(onClick));
    return button;
}

// Lays out the icon alone, the icon above the caption, or both in a row, and hands them to the
// button as textSprite and text. An icon alone leaves text unset, which SetTone allows for.
void FillButton(UiButtonController& button, Node face, const ButtonOptions& options, float zoom) {
    const Vec2 size = options.size;
    const float lift = LIP_LIFT * zoom;
    const float room = size.x - 36 * zoom;
    const bool hasIcon = !options.icon.empty();

    if (hasIcon && options.caption.empty()) {
        button.textSprite = AddIcon(face, options.icon, {0, lift}, std::min(size.x, size.y) * 0.6f);
    } else if (hasIcon && size.x < size.y * 1.7f) {
        // At 120 by 120 the font is 22, since 0.18 * 120 = 21.6 is under the floor. The icon is
        // 55.2 units, 14.4 above the lifted centre, and the caption is 27.6 below it.
        const float fontSize = options.fontSize > 0 ? options.fontSize : std::clamp(size.y * 0.18f, 22.f, 40.f);
        button.textSprite = AddIcon(face, options.icon, {0, lift + size.y * 0.12f}, std::min(size.y * 0.46f, 110.f));
        button.text =
            AddText(face, options.caption, {0, lift - size.y * 0.23f}, CaptionStyle(fontSize, room + 10 * zoom));
    } else {
        const float fontSize = options.fontSize > 0 ? options.fontSize : std::min(size.y * 0.39f, 56.f);
        const float iconSize = std::min(size.y * 0.58f, 96.f);
        const float iconRoom = hasIcon ? iconSize + 8 : 0;
        // The caption moves right by half the icon's room, so that icon and caption are centred as
        // one group. At a height of 100 the icon is 58 and its room 66, which puts the caption at
        // x = 33.
        button.text = AddText(face, options.caption, {iconRoom / 2, lift}, CaptionStyle(fontSize, room - iconRoom));
        if (hasIcon) {
            // The icon can be placed only once the caption has been measured. With a caption 100
            // wide and an icon of 58, the icon's middle is at -54: it spans -83 to -25 and the
            // caption -17 to 83, a gap of 8 within a centred group.
            const float captionWidth = std::min(button.text->Size().x, room - iconRoom);
            button.textSprite = AddIcon(face, options.icon, {-captionWidth / 2 - 4, lift}, iconSize);
        }
    }
}

}  // namespace

Ref<Sprite> Background(Node parent, std::string_view picture) {
    return AddSprite(parent, picture, {.at = {0, 0, depth::BACKGROUND}, .size = BACKGROUND_SIZE});
}

// The touch area does not depend on alpha, so a fully transparent backdrop still blocks.
Ref<UiSpriteController> Backdrop(Node parent, const BackdropOptions& options) {
    const Ref<UiSpriteController> backdrop =
        AddUiSprite(parent, pictures::WHITE,
                    {.at = {0, 0, options.z}, .size = BLOCKER_SIZE, .color = options.color.WithAlpha(options.alpha)});
    backdrop->node.SetName("Backdrop");
    backdrop->node.Add<TouchArea>(BLOCKER_SIZE);
    return backdrop;
}

Ref<UiButtonController> Button(Node parent, const ButtonOptions& options) {
    const Node node = parent.AddChild("Button", options.at);
    // A pulsing button keeps its picture, icon and caption on a child, and only that child is
    // given to ObjectStress. The touch area and the controller stay on the parent.
    const Node face = options.pulse ? node.AddChild("Face") : node;
    // Corners and rim grow with the shorter side: 100 gives about 1.14, and from 114.4 units on
    // the zoom stays at 1.3.
    const float zoom = std::min(std::min(options.size.x, options.size.y) / BUTTON_HEIGHT, 1.3f);
    AddShape(face, Toned("kit_button_", options.tone), options.size, zoom);

    const Ref<UiButtonController> button = MakeButton(node, options.size, options.onClick);
    button->face = face;
    FillButton(*button, face, options, zoom);
    // Comes after FillButton, because it restyles the caption: CaptionStyle is always white with
    // an outline, which Paper does not use.
    SetTone(button, options.tone);
    if (options.pulse) face.Add<ObjectStress>(std::vector{face});
    return button;
}

Ref<UiButtonController> RoundButton(Node parent, const RoundButtonOptions& options) {
    const Node node = parent.AddChild("RoundButton", options.at);
    const Vec2 size(options.size);
    const float zoom = options.size / ROUND_SIZE;
    AddShape(node, Toned("kit_round_", options.tone), size, zoom);

    const Ref<UiButtonController> button = MakeButton(node, size, options.onClick);
    button->face = node;
    if (!options.icon.empty())
        button->textSprite = AddIcon(node, options.icon, {0, LIP_LIFT * zoom}, options.size * 0.58f);
    if (!options.caption.empty()) {
        // Centred just below the button's lower edge and allowed to be wider than the button. The
        // font stays at 22 up to a size of 110, then grows with it.
        button->text = AddText(node, options.caption, {0, -options.size * 0.52f},
                               CaptionStyle(std::max(22.f, options.size * 0.2f), options.size * 1.4f));
    }
    return button;
}

Ref<UiButtonController> BackButton(Node parent, Action onClick, At at) {
    return RoundButton(parent, {.at = at, .tone = Tone::Blue, .icon = "icon_back", .onClick = std::move(onClick)});
}

void SetTone(Ref<UiButtonController> button, Tone tone) {
    // The present picture tells the two kinds of button apart, so the name must be read before it
    // is replaced.
    const bool isRound = button->TextureName().starts_with("kit_round_");
    button->SetTextureName(Toned(isRound ? "kit_round_" : "kit_button_", tone));
    // An icon alone has no caption to restyle, and a round button's caption keeps its style in
    // every tone.
    if (!button->text || isRound) return;

    TextStyle& style = button->text->style;
    const bool isPaper = tone == Tone::Paper;
    // Only the colour and the outline change; the caption keeps its alpha. The outline is worked
    // out again from the font size, so a button that leaves Paper gets it back.
    style.color = (isPaper ? INK : WHITE).WithAlpha(style.color.a);
    style.outline = isPaper ? 0 : CaptionStyle(style.fontSize).outline;
}

Ref<UiButtonController> PictureButton(Node parent, const PictureButtonOptions& options) {
    const Node node = parent.AddChild("PictureButton", options.at);
    Vec2 size = options.size;
    if (!options.picture.empty()) {
        const Ref<Sprite> sprite = node.Add<Sprite>(options.picture);
        if (size != Vec2(0)) sprite->size = size;
        // Read back from the sprite, so that the touch area fits the picture when no size was
        // given. With neither picture nor size, MakeButton still makes an area of 88 by 88.
        size = sprite->Size();
    }
    return MakeButton(node, size, options.onClick, options.pressScale);
}

Node Panel(Node parent, const PanelOptions& options) {
    constexpr float CORNER_ROOM = 100;  // a smaller panel gets smaller corners
    const Node node = parent.AddChild("Panel", options.at);
    // A shorter side of 50 gives 0.5, and from 100 on the corners keep their full size. The lower
    // bound keeps AddShape from dividing by zero.
    const float zoom = math::Clamp(std::min(options.size.x, options.size.y) / CORNER_ROOM, 0.1f, 1);
    AddShape(node, SURFACE_PICTURES[static_cast<int>(options.surface)], options.size, zoom)->color = options.color;
    if (options.blocksTouches) node.Add<TouchArea>(options.size);
    if (!options.title.empty()) {
        // Centred on the top edge, so half of its 88 units hang into the panel. A panel 620 wide
        // gets the full 440, one 400 wide gets 300.
        Heading(node, {.at = {0, options.size.y / 2},
                       .size = {std::min(options.size.x - 100, 440.f), 88},
                       .text = options.title});
    }
    return node;
}

Labelled Heading(Node parent, const HeadingOptions& options) {
    const Node node = parent.AddChild("Heading", options.at);
    AddShape(node, "kit_heading", options.size, options.size.y / HEADING_HEIGHT);
    return {node, AddText(node, options.text, {0, 1}, ChalkStyle(options.size.y * 0.46f, options.size.x - 56))};
}

Ref<TabView> Tab(Node parent, const TabOptions& options) {
    const Node node = parent.AddChild("Tab", options.at);
    AddShape(node, "kit_tab_off", options.size);
    const Ref<TabView> tab = node.Add<TabView>();
    tab->button = MakeButton(node, options.size, options.onClick, 1.04f);
    tab->button->text = AddText(node, options.caption, {0, -2},
                                CaptionStyle(std::min(options.size.y * 0.38f, 34.f), options.size.x - 28));
    // Needs the button and its text, whose font size and width limit it carries over into the new
    // style.
    tab->SetSelected(options.selected);
    return tab;
}

Ref<SwitchView> Switch(Node parent, const SwitchOptions& options) {
    constexpr Vec2 SIZE{160, 72};
    const Node node = parent.AddChild("Switch", options.at);
    AddShape(node, "kit_switch_on", SIZE);
    const Ref<SwitchView> view = node.Add<SwitchView>();
    view->button = MakeButton(node, SIZE, options.onClick, 1.04f);
    view->label = AddText(node, "", {}, CaptionStyle(28));
    view->pad = AddSprite(node, "kit_switch_pad")->node;
    // Half of what the width leaves beside a square pad as tall as the switch: (160 - 72) / 2 =
    // 44.
    view->travel = (SIZE.x - SIZE.y) / 2;
    // Comes last, since it uses button, label, pad and travel, and fills in the empty label.
    // Without animation the pad starts in its place instead of sliding there.
    view->SetOn(options.on, false);
    return view;
}

Labelled Badge(Node parent, const BadgeOptions& options) {
    const Node node = parent.AddChild("Badge", options.at);
    node.SetLocalEuler({0, 0, options.angle});
    AddShape(node, Toned("kit_badge_", options.tone), options.size, options.size.y / BADGE_HEIGHT);
    TextStyle style = CaptionStyle(options.size.y * 0.54f, options.size.x - options.size.y * 0.4f);
    style.weight = FontWeight::ExtraBold;  // small kanji clog in the heaviest weight
    return {node, AddText(node, options.text, {0, 1}, style)};
}

Labelled Counter(Node parent, const CounterOptions& options) {
    constexpr float HEIGHT = 64;
    const Node node = parent.AddChild("Counter", options.at);
    AddShape(node, "kit_counter", {options.width, HEIGHT});
    // The icon is larger than the 64 units of the bar and sticks out at the left. At a width of
    // 280 its middle is at -112, and it spans -149 to -75.
    if (!options.icon.empty()) AddIcon(node, options.icon, {(HEIGHT - options.width) / 2 - 4, 0}, 74);
    // The text ends at a fixed point and grows to the left. At a width of 280 it ends at 114 and
    // may be 182 wide, so it stops at -68, short of the icon.
    return {node, AddText(node, options.text, {options.width / 2 - 26, 1},
                          RightAligned(ChalkStyle(36, options.width - HEIGHT - 34)))};
}

Ref<NumberSpriteManager> Number(Node parent, const NumberOptions& options) {
    const Ref<NumberSpriteManager> number = parent.AddChild("Number", options.at).Add<NumberSpriteManager>();
    number->mAnchorType = options.anchor;
    // A ratio to the height of the digit pictures: a height of 48 gives 0.5.
    number->SIZE = options.height / DIGIT_HEIGHT;
    number->FONT_COLOR = options.color;
    number->SetNumber(options.text);
    return number;
}

Node TapHint(Node parent, At at) {
    const Node hint = parent.AddChild("TapHint", at);
    AddText(hint, "タップでつぎへ", {HINT_TEXT_X, 0}, CaptionStyle(HINT_SIZE));
    const Node arrow = AddSprite(hint, "talk_next")->node;
    const auto bobbing = hint.Add<Animator>();
    bobbing->playOnEnable = true;
    // The track sets the whole position, so x is repeated in each key and the arrow needs no place
    // of its own when added. The first and last keys are equal, which lets the loop repeat without
    // a jump.
    const Vec3 high{HINT_ARROW_X, HINT_BOB, 0}, low{HINT_ARROW_X, -HINT_BOB, 0};
    const AnimationClip::Track bob{
        .node = arrow,
        .position = {
            {0, high}, {HINT_BOB_TIME / 2, low, Ease::easeInOutSine}, {HINT_BOB_TIME, high, Ease::easeInOutSine}}};
    bobbing->clips = {{.name = "Bob", .length = HINT_BOB_TIME, .loop = true, .tracks = {bob}}};
    return hint;
}

}  // namespace brisken::kit
