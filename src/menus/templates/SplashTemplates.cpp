#include "menus/templates/SplashTemplates.h"

#include "engine/render/Screen.h"
#include "frame/kit/Style.h"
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

    AddSprite(root, pictures::WHITE, {.size = BACKGROUND_SIZE, .color = kit::PAPER});
    AddSprite(root, "studio_mark", {.at = {0, 30}});
    root.Add<Scene_Blank>()->spFade = AddSprite(root, pictures::WHITE, {.size = BACKGROUND_SIZE});
}

}  // namespace

void RegisterSplashTemplates() {
    Templates::Register("Scene_Splash", BuildSplash);
    Templates::Register("Scene_Loading", [](Node root) { root.Add<Scene_Loading>(); });
}

}  // namespace brisken
