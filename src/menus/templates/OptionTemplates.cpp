/*
 * Builds a screen's option button and describes the dialog behind it. AddOptionButton creates the
 * button at once but hands over BuildOptionDialog as a template, together with an anchor, so no
 * dialog nodes exist yet at that point. When the template runs, it fills the fields of
 * OptionDialog with the parts that the dialog works on later.
 */
#include "frame/kit/Kit.h"
#include "menus/options/OptionButton.h"
#include "menus/options/OptionDialog.h"
#include "menus/templates/MenuParts.h"

namespace brisken {
namespace {

using kit::Tone;

// Sets no click handler, unlike the other buttons here; the caller keeps the returned controller
// in OptionDialog. The switch starts with the "on" picture.
Ref<UiButtonController> AddSwitchRow(Node frame, float y, const char* icon, const char* label) {
    const Node row = kit::Panel(frame, {.at = {0, y}, .size = {520, 108}, .surface = kit::Surface::Inset});
    AddSprite(row, icon, {.at = {-200, 0}});
    AddText(row, label, {-150, 0}, kit::LeftAligned(kit::ChalkStyle(38, 0, kit::INK)));
    return kit::PictureButton(row, {.at = {155, -2}, .picture = OptionDialog::PAD_ON, .pressScale = 1.05f});
}

void BuildOptionDialog(Node root) {
    const auto options = root.Add<OptionDialog>();
    options->backGround = kit::Backdrop(root, {.z = 10});
    // Backdrop and dialog are both built inactive, so building the tree shows nothing.
    options->backGround->node.SetActive(false);
    const Node dialog = options->dialog = root.AddChild("Dialog");
    dialog.SetActive(false);

    // The height is left at 0 here. With the pivot at the top, a later change of height leaves the
    // top edge in place, and with it the heading and rows measured from that edge.
    options->back = AddUiSprite<UiSlicedController>(dialog, "kit_paper", {.size = Vec2(640, 0), .pivot = pivots::TOP});
    const Node frame = options->back->node;
    kit::Heading(frame, {.at = {0, -14}, .size = {400, 88}, .text = "オプション"});
    kit::RoundButton(frame, {.at = {284, -30},
                             .size = 88,
                             .tone = Tone::Red,
                             .icon = "icon_close",
                             .onClick = {options, &OptionDialog::ClickCloseBtn}});
    // Rows are 126 apart and 108 high, which leaves a gap of 18.
    options->bgmButton = AddSwitchRow(frame, -156, "icon_music", "BGM");
    options->seButton = AddSwitchRow(frame, -282, "icon_speaker", "効果音");
    options->voiceButton = AddSwitchRow(frame, -408, "icon_voice", "ボイス");

    options->tutorial = kit::Button(dialog, {.at = {0, -118},
                                             .size = {520, 104},
                                             .tone = Tone::Green,
                                             .icon = "icon_book",
                                             .caption = "チュートリアル",
                                             .onClick = {options, &OptionDialog::ClickTutorial}})
                            ->node;

    // One parent for the OK and debug buttons, so that both can be moved or hidden together.
    options->underBtn = dialog.AddChild("UnderButtons");
    kit::Button(options->underBtn, {.at = {0, -290},
                                    .size = {320, 104},
                                    .icon = "icon_check",
                                    .caption = "OK",
                                    .onClick = {options, &OptionDialog::ClickDesideBtn}});
    options->debugBtnText =
        AddDebugButton(options->underBtn, {-230, -290}, "D:ON", {options, &OptionDialog::ClickDebugOff})
            .Get<UiButtonController>()
            ->text;
}

}  // namespace

Ref<OptionButton> AddOptionButton(Node screen, At at) {
    const auto option = screen.AddChild("Option", at).Add<OptionButton>();
    option->dialogTemplate = BuildOptionDialog;
    // Hangs from the screen and not from the button, so the dialog's place and depth don't depend
    // on where the button sits.
    option->dialogAnchor = screen.AddChild("OptionAnchor", {0, 0, kit::depth::SCREEN_POPUP});
    // The right edge is pinned at -52, 8 clear of the 88 wide button's left edge at -44, however
    // wide the hint is.
    option->pop_auto = AddSprite(option->node, "option_hint", {.at = {-52, 0}, .pivot = pivots::RIGHT})->node;
    kit::RoundButton(
        option->node,
        {.size = 88, .tone = Tone::Blue, .icon = "icon_gear", .onClick = {option, &OptionButton::OpenDialog}});
    return option;
}

}  // namespace brisken
