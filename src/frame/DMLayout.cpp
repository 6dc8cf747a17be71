/*
 * Turns the stored dialog request into a laid-out frame, message and row of buttons. LayOut leads:
 * it decides whether there are buttons, measures the message, sizes and places the frame, then
 * creates the row and centres the message in the space left. The decision about buttons comes
 * first because FrameSize reads it.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"
#include "frame/DM.h"
#include "frame/DMButton.h"
#include "frame/GlobalCameraManager.h"
#include "frame/PlacementExtensions.h"
#include "frame/widgets/UiSlicedController.h"

namespace brisken {
namespace {

constexpr float SIDE_MARGIN = 30;  // between the frame's edge and the buttons
constexpr float MESSAGE_MARGIN = 40;
constexpr float MAX_GROWN_WIDTH = 726;
constexpr float BUTTON_SPREAD = 0.14f;

// A whole vector, or else the coordinates that were given one by one.
void Place(Vec3& position, const std::optional<At>& whole, const std::optional<float> (&parts)[3], Vec3 unit,
           Vec3 origin) {
    // An axis that is not given keeps its value from the call before. A share of 0.5 lands on the
    // centre: -w/2 + 0.5 * w = 0.
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<float> given = whole ? (*whole)[axis] : parts[axis];
        if (given) position[axis] = origin[axis] + *given * unit[axis];
    }
}

}  // namespace

void DM::RememberDefaults() {
    // The size doubles as the sign that the defaults are stored. They must be read before the
    // first layout changes the text and the frame, or later dialogs would grow from an altered
    // size.
    if (mDefDialogTextSize > 0) return;
    mDefDialogTextSize = mDialogText->style.characterSize;
    mDefDialogSize = mDialog->Dimensions();
}

float DM::GetDefDialogTextSize() {
    RememberDefaults();
    return mDefDialogTextSize;
}

void DM::LayOut() {
    const DialogParams& params = mDialogParameter;
    // Two callbacks bring buttons unless nonButton is set; captions bring them even then.
    mIsButtonCreate = (!params.nonButton && params.callBacks.size() >= 2) || !params.buttonTexts.empty();

    mDialogText->SetText(params.text);
    // value_or evaluates its argument even when charSize is given, so the defaults are stored here
    // before FrameSize needs them.
    mDialogText->style.characterSize = params.charSize.value_or(GetDefDialogTextSize());
    // The last dialog's wrap width must not affect the measuring; the new one is set once the
    // frame's width is known.
    mDialogText->style.maxWidth = 0;
    const Vec2 size = FrameSize(mDialogText->Size());
    mDialog->SetDimensions(size);
    mDialogText->style.maxWidth = size.x - 2 * MESSAGE_MARGIN;

    const Vec3 position = FramePosition();
    mDialog->node.SetLocalPosition(position);
    // The opposite of the frame's offset, so a touch area that moves with the frame still covers
    // the same place.
    mDialogCollider->center = -Vec2(position);
    mDialogWholeButton.SetActive(!mIsButtonCreate);

    float messageMiddle = 0;
    if (mIsButtonCreate) {
        // Keeps the buttons' lower edge 50 above the frame's. For a frame 400 high and buttons 80
        // high the row's centre is 50 - 200 + 40 = -110, and the message's middle is (200 - 110) /
        // 2 = 45.
        const float buttonY = params.text.empty() ? 0 : BUTTON_UNDER_SPACE - size.y / 2 + mButtonSize.y / 2;
        SetLocalPositionY(mButtonAnchor, buttonY);
        messageMiddle = (size.y / 2 + buttonY) / 2;
        CreateButtons(size.x);
    }
    // The size is read again because wrapping may have changed the height.
    SetLocalPositionY(mDialogText->node, messageMiddle + mDialogText->Size().y / 2);
}

Vec3 DM::FramePosition() const {
    const DialogParams& params = mDialogParameter;
    const Vec2 layout = GlobalCameraManager::STANDARD_RESOLUTION;
    const Vec3 bottomLeft(layout * -0.5f, 0);

    Vec3 position = math::ZERO;
    // The order sets precedence: a share replaces a local coordinate, which replaces one from the
    // bottom left, axis by axis.
    Place(position, params.pos, {params.x, params.y, params.z}, math::ONE, bottomLeft);
    Place(position, params.posLocal, {params.xLocal, params.yLocal, params.zLocal}, math::ONE, math::ZERO);
    Place(position, params.posShare, {params.xShare, params.yShare, std::nullopt}, Vec3(layout, 1), bottomLeft);
    return position;
}

Vec2 DM::FrameSize(Vec2 messageSize) const {
    const DialogParams& params = mDialogParameter;
    if (params.size) return *params.size;

    const float buttonSpace = mIsButtonCreate ? BUTTON_UNDER_SPACE : 0;
    const Vec2 grown = messageSize + mDefDialogSize - DIALOG_RESIZE_BODER;
    Vec2 size = mDefDialogSize;
    // With a default width of 600 and a limit of 500, a message 560 wide gives 660; one 700 wide
    // would give 800 and is cut to 726.
    if (messageSize.x > DIALOG_RESIZE_BODER.x) size.x = std::min(grown.x, MAX_GROWN_WIDTH);
    // Buttons lower the limit by 50 and add 100 to the grown height. A given height skips this
    // growth.
    if (!params.height && messageSize.y > DIALOG_RESIZE_BODER.y - buttonSpace) {
        if (IsShowLog()) Log::Info("ダイアログの縦サイズ設定");
        size.y = grown.y + 2 * buttonSpace;
    }
    return {params.width.value_or(size.x), params.height.value_or(size.y)};
}

void DM::CreateButtons(float frameWidth) {
    const DialogParams& params = mDialogParameter;
    // The callbacks set the number of buttons; a caption beyond the last callback is not used.
    const int count = static_cast<int>(params.callBacks.size());

    // The spacing grows with the buttons' width, so a row of three or more fits the frame only with narrower ones.
    const float spread = BUTTON_SPREAD * count * count;
    // The row spans (count - 1) * spacing + width, and solving that for the frame less both
    // margins gives the width. Three buttons in a frame of 600: spread 1.26, reach 0.5, width at
    // most 240 / 1.63 = 147, spacing 196, so the row takes 540 and leaves 30 at each side.
    const float reach = (count - 1.f) / (count + 1);
    const float width = std::min(mButtonSize.x, (frameWidth * (1 - reach) - 2 * SIDE_MARGIN) / (1 + spread * reach));
    const float spacing = (frameWidth + width * spread) / (count + 1);

    for (int i = 0; i < count; ++i) {
        const Node object = Instantiate(mDialogButtonPref, mButtonAnchor);
        object.SetName(BUTTON_BASE_NAME + std::to_string(i));
        // Centres the row on its anchor: three buttons stand at -spacing, 0 and +spacing.
        SetLocalPositionX(object, spacing * (i - (count - 1) / 2.f));
        mDialogButton.push_back(object);

        const std::string caption = i < std::ssize(params.buttonTexts) ? params.buttonTexts[i]
                                    : i == 0                           ? "はい"
                                                                       : "いいえ";
        const Ref<DMButton> button = object.Get<DMButton>();
        button->SetWidth(width);
        button->SetButtonData(caption, params.buttonCharSize.value_or(DMButton::DEF_CHAR_SIZE),
                              {this, &DM::ClickButton});
        // A lone button keeps its normal tone, though the back key may press it too.
        if (count > 1 && i == BackKeyButtonNo()) button->SetDeclining();
    }
}

}  // namespace brisken
