/*
 * Builds the quit dialog, the collaboration dialog and the screenshot dialog. Each builder adds
 * the dialog's component to the given root and puts what the player sees under a child that starts
 * hidden, so the component's own node is not switched off along with it. The component receives
 * the nodes and sprites that it works on, and the buttons call its methods directly. Parts that
 * have to be shown apart from the dialog, such as the collaboration's backdrop and the camera
 * flash, hang on the root instead.
 */
#include "frame/kit/Kit.h"
#include "promotion/AppQuitDialog.h"
#include "promotion/GrombleCollaboDialog.h"
#include "promotion/ScreenShotManager.h"
#include "promotion/templates/PromotionParts.h"

namespace brisken {
namespace {

using kit::Tone;

constexpr char DOWNLOAD[] = "ダウンロード";

// Everything is placed relative to x, the button's centre. At -150 and 150 the 270 wide buttons
// reach to 15 from the middle, which leaves a gap of 30 between the two titles.
void AddSiblingTitle(Node sheet, float x, const char* icon, const char* name, Action onClick) {
    AddSprite(sheet, icon, {.at = {x - 80, -235}, .scale = 0.8f});
    AddText(sheet, name, {x - 20, -235}, kit::LeftAligned(kit::ChalkStyle(34, 150, kit::INK)));
    kit::Button(sheet, {.at = {x, -340, -1},
                        .size = {270, 88},
                        .tone = Tone::Green,
                        .caption = DOWNLOAD,
                        .onClick = std::move(onClick)});
}

}  // namespace

Ref<AppQuitDialog> BuildQuitDialog(Node root) {
    constexpr Vec2 AD_SIZE = AD_CARD_SIZE * 1.2f;
    const auto dialog = root.Add<AppQuitDialog>();
    dialog->dialogAnchor = root.AddChild("Dialog");
    // Hides only the child; the root, which carries the component, is left as it is.
    dialog->dialogAnchor.SetActive(false);
    kit::Backdrop(dialog->dialogAnchor, {.z = 2});
    const Node sheet = kit::Panel(dialog->dialogAnchor, {.size = {660, 640}});

    const Node ad =
        kit::PictureButton(
            sheet,
            {.at = {0, 125, -1}, .size = AD_SIZE, .pressScale = 1.02f, .onClick = {dialog, &AppQuitDialog::ClickAdBtn}})
            ->node;
    // The picture starts out empty and fills the button exactly, since both use AD_SIZE.
    dialog->adImage = AddSprite(ad, "", {.size = AD_SIZE});
    // These offsets are written out for the present AD_SIZE and do not follow it, so change them
    // together with its scale.
    AddAdMark(ad, {-254, 131});
    AddText(sheet, "ゲームを終了しますか？", {0, -95}, kit::BodyStyle(38));
    kit::Button(sheet, {.at = {-150, -220, -1},
                        .size = {270, 100},
                        .tone = Tone::Red,
                        .caption = "終了する",
                        .onClick = {dialog, &AppQuitDialog::ClickAppQuitBtn}});
    kit::Button(sheet, {.at = {150, -220, -1},
                        .size = {270, 100},
                        .tone = Tone::Green,
                        .caption = "つづける",
                        .onClick = {dialog, &AppQuitDialog::ClickCancelBtn}});
    return dialog;
}

void BuildCollaboDialog(Node root) {
    const auto collabo = root.Add<GrombleCollaboDialog>();
    // The backdrop is a child of the root and starts fully transparent, so it can be shown and
    // faded separately from the dialog. It has to be hidden on its own for the same reason. Adding
    // 10 to the depth puts it behind the dialog.
    collabo->backGround = kit::Backdrop(root, {.z = kit::depth::SCREEN_POPUP + 10, .alpha = 0});
    collabo->backGround->node.SetActive(false);
    collabo->dialog = root.AddChild("Dialog", {0, 40, kit::depth::SCREEN_POPUP});
    collabo->dialog.SetActive(false);

    kit::Panel(collabo->dialog, {.at = {0, -20}, .size = {660, 1060}, .title = "コラボ開催中！"});
    // A sibling of the panel and not its child: the positions below count from the dialog's
    // centre, while the panel itself is shifted down by 20. The z of -1 keeps the content in front
    // of the panel.
    const Node sheet = collabo->dialog.AddChild("Content", {0, 0, -1});
    AddSprite(sheet, "ad_card_gromble", {.at = {0, 290}, .scale = 1.2f});
    AddText(sheet, "なかよしのすごろくゲーム「Gromble」に\nBriskenのラケットが登場！", {0, 82},
            kit::BodyStyle(30, 590));
    kit::Button(sheet, {.at = {0, -32, -1},
                        .size = {420, 104},
                        .caption = DOWNLOAD,
                        .onClick = {collabo, &GrombleCollaboDialog::ClickDLGromble}});
    AddText(sheet, "こちらもあそんでね", {0, -142}, kit::BodyStyle(28, 0, kit::ORANGE_SHADE));
    AddSiblingTitle(sheet, -150, "ad_icon_quillet", "Quillet", {collabo, &GrombleCollaboDialog::ClickDLQuillet});
    AddSiblingTitle(sheet, 150, "ad_icon_yarvik", "Yarvik", {collabo, &GrombleCollaboDialog::ClickDLYarvik});
    kit::Button(sheet, {.at = {0, -462, -1},
                        .size = {280, 92},
                        .tone = Tone::Grey,
                        .caption = "もどる",
                        .onClick = {collabo, &GrombleCollaboDialog::ClickReturnButton}});
}

// The phone's views are built elsewhere and passed in, so they have to exist before this is
// called.
void BuildScreenShotManager(Node root, Node phoneViews) {
    const auto shots = root.Add<ScreenShotManager>();
    shots->phoneViews = phoneViews;
    shots->dialogObject = root.AddChild("Dialog");
    shots->dialogObject.SetActive(false);
    kit::Backdrop(shots->dialogObject, {.z = 2});

    const Node sheet = kit::Panel(shots->dialogObject, {.at = {0, 40}, .size = {660, 860}, .title = "ベストショット"});
    AddText(sheet, "この写真をみんなに見せよう！", {0, -210}, kit::BodyStyle(34, 580));
    kit::Button(sheet, {.at = {-165, -325, -1},
                        .size = {240, 100},
                        .tone = Tone::Grey,
                        .caption = "とじる",
                        .onClick = {shots, &ScreenShotManager::ClickScreenShotNoButton}});
    kit::Button(sheet, {.at = {130, -325, -1},
                        .size = {310, 100},
                        .icon = "icon_share",
                        .caption = "シェア",
                        .onClick = {shots, &ScreenShotManager::ClickScreenShotYesButton}});

    // Holds the photo and its frame, so that moving or scaling the anchor carries both. The z of
    // -20 puts them in front of the sheet and its buttons.
    shots->screenShotSpriteAnchor = shots->dialogObject.AddChild("Anchor", {0, 0, -20});
    // With a size of 0 the frame does not show until it is given one. It is made before the photo
    // that it surrounds.
    shots->texBack = AddUiSprite<UiSlicedController>(shots->screenShotSpriteAnchor, pictures::WHITE,
                                                     {.size = Vec2(0, 0), .color = kit::WOOD});
    shots->screenShotSprite = AddSprite(shots->screenShotSpriteAnchor, "");

    // Hangs on the root, so the flash can be seen while the dialog is still hidden. At -40 it also
    // lies in front of the photo's anchor, and it covers the whole window.
    shots->flash = AddUiSprite(root, pictures::WHITE, {.at = {0, 0, -40}, .size = WHOLE_WINDOW});
    shots->flash->node.SetActive(false);
}

}  // namespace brisken
