/*
 * Makes the pieces that menu screens are put together from, such as tap backdrops, gauges, side
 * lists, scroll bars and corner buttons. A function adds its nodes under the given parent and
 * usually returns the handle a caller keeps to show, hide or move the piece later. State lives in
 * the components put on those nodes, not here.
 */
#include "menus/templates/MenuParts.h"

#include "devtools/DebugObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/TouchArea.h"
#include "frame/kit/Kit.h"
#include "frame/scroll/ScrollBarManager.h"
#include "frame/scroll/ScrollManager.h"

namespace brisken {

// The button takes its size from the backdrop's sprite, so the backdrop has to be made first.
// pressScale 1 keeps the screen from visibly growing on a tap, and hiding the returned node hides
// the button too.
Node AddTapBackdrop(Node parent, float z, float alpha, Action onClick) {
    const Ref<UiSpriteController> backdrop = kit::Backdrop(parent, {.z = z, .alpha = alpha});
    kit::PictureButton(backdrop->node, {.size = backdrop->GetSprite()->Size(), .pressScale = 1, .onClick = onClick});
    return backdrop->node;
}

Ref<Sprite> AddLocalSprite(Node parent, std::string_view picture, const SpriteOptions& options) {
    const Ref<UiSpriteController> sprite = AddUiSprite(parent, picture, options);
    sprite->ENGLISH_CHANGE_FLG = true;
    return sprite->GetSprite();
}

Ref<ParamGauge> AddParamGauge(Node parent, float y, const char* label, Color color, ParamGauge::GaugeType type,
                              const GaugeLook& look) {
    constexpr float RIM = 6;
    const Vec2 track = look.track;
    const Node row = parent.AddChild("Gauge", {0, y});
    AddText(row, label, {RIM - track.x / 2, look.captionY},
            kit::LeftAligned(kit::ChalkStyle(look.fontSize, 0, kit::INK)));
    AddSprite(row, "gauge_track", {.size = track});
    const auto gauge = row.Add<ParamGauge>();
    // Pinned at its left end, so the bar grows rightwards. With a track of 300 it starts at -144
    // and reaches 144 at its full 288, leaving a rim of 6 at both ends.
    gauge->gauge = AddSprite(row, "gauge_bar", {.at = {RIM - track.x / 2, 0}, .color = color, .pivot = pivots::LEFT});
    gauge->gaugeMaxLength = track.x - 2 * RIM;
    gauge->gaugeType = type;
    return gauge;
}

Node AddDebugButton(Node parent, At at, std::string_view caption, Action onClick) {
    const Node button =
        kit::Button(parent,
                    {.at = at, .size = {130, 56}, .tone = kit::Tone::Grey, .caption = caption, .onClick = onClick})
            ->node;
    button.Add<DebugObject>();
    return button;
}

Ref<ScrollManager> AddSideList(Node parent, float y, float height) {
    const auto list = parent.AddChild("List", {0, y}).Add<ScrollManager>();
    list->scrollObj = list->node.AddChild("Content");
    list->scrollTourchArea = {height / 2, -height / 2, -BACKGROUND_SIZE.x / 2, BACKGROUND_SIZE.x / 2};
    list->scrollOverLength = {60, 0, 0};
    return list;
}

void AddScrollBar(Ref<ScrollManager> list, float y) {
    constexpr Vec2 TRACK{660, 16}, KNOB{110, 28};
    constexpr float TOUCH_HEIGHT = 56;

    const Node root = list->node.AddChild("ScrollBar", {0, y});
    const auto bar = list->scrollBarManager = root.Add<ScrollBarManager>();
    bar->background = AddSprite(root, "scroll_track", {.size = TRACK})->node;
    bar->background.Add<TouchArea>(Vec2(TRACK.x, TOUCH_HEIGHT));
    // The anchors hold the knob's centre at the two ends of its travel. The start is (110 - 660) /
    // 2 = -275, where the knob's left edge meets the track's at -330.
    bar->scrollStartAnchor = root.AddChild("Start", {(KNOB.x - TRACK.x) / 2, 0, -1});
    bar->scrollEndAnchor = root.AddChild("End", {(TRACK.x - KNOB.x) / 2, 0, -1});
    bar->knob = AddSprite(root, "scroll_knob", {.at = bar->scrollStartAnchor.LocalPosition(), .size = KNOB})->node;
    bar->knob.Add<TouchArea>(Vec2(KNOB.x, TOUCH_HEIGHT));
}

Node AddSelectFrame(Node parent, Vec2 cellSize) {
    // Adds 9 on every side, so a 326 by 256 cell gets a 344 by 274 frame.
    return AddSprite(parent, "select_frame", {.size = cellSize + 18.f})->node;
}

Node AddTouchBlock(Node screen) {
    const Node block = kit::Backdrop(screen, {.z = kit::depth::SCREEN_FRONT, .alpha = 0})->node;
    block.SetActive(false);
    return block;
}

// Takes kit's back button position, so a screen that has both should show one at a time.
Node AddHomeButton(Node screen, Action onClick) {
    return kit::RoundButton(
               screen, {.at = kit::BACK_BUTTON_AT, .tone = kit::Tone::Blue, .icon = "icon_home", .onClick = onClick})
        ->node;
}

void AddHelpButton(Node screen, Action onClick) {
    kit::RoundButton(screen,
                     {.at = kit::CORNER_BUTTON_AT, .tone = kit::Tone::Green, .icon = "icon_help", .onClick = onClick});
}

}  // namespace brisken
