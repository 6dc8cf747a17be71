/*
 * Puts together the objects that run under the main scene: audio, camera, touch, scene changes,
 * the loading fade, the dialog and the transition fade. AddFrameManagers is the entry point and
 * calls the other builders in an order that matters, since the touch manager looks up a camera
 * that must already be there. The builders create nodes, add the components and fill in the fields
 * through which these reach their pictures, texts and buttons.
 */
#include "frame/templates/FrameTemplates.h"

#include "engine/render/Camera.h"
#include "engine/ui/TouchArea.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/DMButton.h"
#include "frame/GlobalCameraManager.h"
#include "frame/LoadingObject.h"
#include "frame/SceneManager.h"
#include "frame/TouchHelper.h"
#include "frame/TransFade.h"
#include "frame/effects/MainColorSetting.h"
#include "frame/kit/Kit.h"
#include "frame/templates/DialogKinds.h"

namespace brisken {
namespace {

constexpr Vec2 DIALOG_BUTTON_SIZE{220, 88};

void BuildDialogButton(Node root) {
    // Added before the button, whose click handler is bound to this component.
    const auto button = root.Add<DMButton>();
    button->button = kit::Button(root, {.size = DIALOG_BUTTON_SIZE, .onClick = {button, &DMButton::ClickButton}});
}

// A chalkboard, since messages are white and some mark words in yellow.
void AddDialog(Node main) {
    const Node root = main.AddChild("DM", {0, 0, kit::depth::DIALOG});
    const auto dialog = root.Add<DM>();
    // The backdrop and the frame both start inactive, so no dialog shows until one is opened.
    dialog->mTouchBlock = kit::Backdrop(root, {.z = 50, .color = colors::BLACK});
    dialog->mTouchBlock->node.SetActive(false);

    dialog->mDialog = AddUiSprite<UiSlicedController>(root, "kit_dialog", {.size = Vec2(600, 300)});
    dialog->DIALOG_RESIZE_BODER = {490, 125};
    const Node frame = dialog->mDialog->node;
    frame.SetActive(false);

    // The text, the whole-dialog button and the button anchor are all children of the frame, so
    // they show and hide with it.
    dialog->mDialogText = AddText(frame, "", {},
                                  {.fontSize = 4.7f,
                                   .color = kit::WHITE,
                                   .weight = FontWeight::ExtraBold,
                                   .pivot = pivots::TOP,
                                   .lineSpacing = 1.2f,
                                   .characterSize = 8});
    // A press scale of 1 keeps this large touch surface from changing size when pressed.
    const auto wholeButton = kit::PictureButton(
        frame, {.size = BACKGROUND_SIZE, .pressScale = 1, .onClick = {dialog, &DM::ClickDialogButton}});
    dialog->mDialogWholeButton = wholeButton->node;
    dialog->mDialogCollider = wholeButton->node.Get<TouchArea>();

    dialog->mButtonAnchor = frame.AddChild("Buttons");
    // This is a function, not a finished object: no dialog button exists yet, and each call builds
    // one under the node it is given.
    dialog->mDialogButtonPref = BuildDialogButton;
    dialog->mButtonSize = DIALOG_BUTTON_SIZE;
    dialog->mKinds = DialogKinds();
}

Ref<LoadingManager> AddLoadingFade(Node main) {
    const Node root = main.AddChild("LoadingManager", {0, 0, kit::depth::FADE});
    const auto fade = root.Add<LoadingManager>();
    // Starts opaque, so the screen is covered from the moment the fade exists.
    fade->mFade = kit::Backdrop(root, {.alpha = 1, .color = MainColorSetting::MainColor()});

    const auto picture = AddUiSprite(root, "loading_obj_0", {.at = {0, 50}});
    // The caption below is a child of this node, so switching mLoading shows or hides the picture
    // and caption together.
    fade->mLoading = picture->node;
    fade->mLoading.SetActive(false);
    fade->mLoading.Add<LoadingObject>()->mSprite = picture;

    const auto caption = AddUiSprite(fade->mLoading, "loading_text", {.at = {0, -190}});
    // Without this flag, UiSpriteController leaves the picture alone whatever the language.
    caption->ENGLISH_CHANGE_FLG = true;
    fade->mLoadingText = caption->node;
    return fade;
}

// For scenes that are registered by name but have nothing to build.
void BuildEmpty(Node) {}

}  // namespace

void AddLetterboxCamera(Node parent) {
    parent.AddChild("GlobalCameraManager")
        .Add<GlobalCameraManager>()
        ->SetInit(Screen::Width(), Screen::Height(), Camera::Add2D(parent));
}

// An earlier scene may have added the manager already; a second call then adds nothing.
void AddAudioManager(Node parent) {
    if (!AudioManager::Exists()) parent.AddChild("AudioManager").Add<AudioManager>();
}

void RegisterFrameTemplates() {
    Templates::Register("Scene_ClubSelect", BuildEmpty);
    Templates::Register("Scene_Tormund", BuildEmpty);
}

void AddFrameManagers(Node main) {
    AddAudioManager(main);
    AddLetterboxCamera(main);
    // Must come after AddLetterboxCamera, which makes the camera found here.
    main.AddChild("TouchManager").Add<TouchManager>()->myCamera = main.GetInChildren<Camera>(true);
    main.AddChild("TouchHelper").Add<TouchHelper>();

    const auto scenes = main.AddChild("SceneManager").Add<SceneManager>();
    scenes->mLoadingManager = AddLoadingFade(main);
    AddDialog(main);
    // Has the same depth and colour as the loading fade.
    main.AddChild("TransFade", {0, 0, kit::depth::FADE}).Add<TransFade>()->transitionColor =
        MainColorSetting::MainColor();
}

}  // namespace brisken
