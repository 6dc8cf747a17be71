#include "menus/templates/SplashTemplates.h"

#include "engine/render/Screen.h"
#include "frame/kit/Kit.h"
#include "frame/templates/FrameTemplates.h"
#include "menus/Scene_Blank.h"
#include "menus/Scene_Loading.h"

namespace brisken {
namespace {

void BuildSplash(Node root) {
    root.SetLayer(Layer::Ui);
    root.SetLocalPosition(At(LAYOUT_CENTER));
    AddAudioManager(root);
    AddLetterboxCamera(root);

    // In the colour of the fade that follows, so that only the mark goes when the main scene takes over.
    AddSprite(root, pictures::WHITE, {.size = BACKGROUND_SIZE, .color = kit::ORANGE});
    AddSprite(kit::Panel(root, {.at = {0, 30}, .size = {560, 470}}), "studio_mark");
    root.Add<Scene_Blank>()->spFade = AddSprite(root, pictures::WHITE, {.size = BACKGROUND_SIZE});
}

}  // namespace

void RegisterSplashTemplates() {
    Templates::Register("Scene_Splash", BuildSplash);
    Templates::Register("Scene_Loading", [](Node root) { root.Add<Scene_Loading>(); });
}

}  // namespace brisken
