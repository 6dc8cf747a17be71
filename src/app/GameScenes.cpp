/*
 * Fills the template registry and says how the main scene is put together. The builder of the main
 * scene is registered under a name; when it runs, it places the root node, adds the managers group
 * by group, and finally tells the scene manager what to reset at a scene change.
 */
#include "app/GameScenes.h"

#include "challenge/templates/ChallengeSelectTemplates.h"
#include "devtools/templates/DevtoolsTemplates.h"
#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"
#include "frame/DM.h"
#include "frame/SceneManager.h"
#include "frame/templates/FrameTemplates.h"
#include "gacha/templates/GachaTemplates.h"
#include "match/CharacterManager.h"
#include "match/PauseManager.h"
#include "match/PointGetProduction.h"
#include "match/templates/MatchTemplates.h"
#include "menus/Scene_Help.h"
#include "menus/templates/MenusTemplates.h"
#include "online/client/templates/OnlineClientTemplates.h"
#include "online/screens/templates/OnlineTemplates.h"
#include "practice/templates/PracticeTemplates.h"
#include "promotion/AdManager.h"
#include "promotion/templates/PromotionTemplates.h"
#include "rally/templates/RallyTemplates.h"
#include "tournament/templates/TournamentTemplates.h"

namespace brisken {
namespace {

template <class T>
Ref<T> Manager(Node main) {
    return main.GetInChildren<T>(true);
}

// What a slot may have left showing over itself, cleared by the scene change in this order.
void HandOverSceneChangeResets(Node main) {
    const Ref<SceneManager> scenes = Manager<SceneManager>(main);
    // The first ad hub outlives the main scene; a later one destroys itself.
    const Ref<AdManager> ads = AdManager::Instance() ? AdManager::Instance() : Manager<AdManager>(main);
    // Each row pairs an object with the method to call on it, and the first two also carry the
    // argument for that call. The scene manager is in its own list, after help, dialog and point
    // display, so those are closed before the layers are cleared.
    scenes->SetSceneChangeResets({
        {Manager<Scene_Help>(main), &Scene_Help::CloseHelp, LayerCloseType::CHANGE_SCENE},
        {Manager<DM>(main), &DM::DialogClose, LayerCloseType::CHANGE_SCENE},
        {Manager<PointGetProduction>(main), &PointGetProduction::ResetProduction},
        {scenes, &SceneManager::ClearLayers},
        {ads, &AdManager::SceneReset},
        {Manager<CharacterManager>(main), &CharacterManager::SceneReset},
        {Manager<PauseManager>(main), &PauseManager::SceneReset},
    });
}

void BuildMainScene(Node root) {
    root.SetLayer(Layer::Ui);
    root.SetLocalPosition(At(LAYOUT_CENTER));
    AddFrameManagers(root);
    AddRallyManagers(root);
    AddMatchManagers(root);
    AddMenusManagers(root);
    AddOnlineClientManagers(root);
    AddPromotionManagers(root);
    AddDevtoolsManagers(root);
    // Must stay last: it looks up the managers under the root, where the calls above have put
    // them.
    HandOverSceneChangeResets(root);
}

}  // namespace

void RegisterGameScenes() {
    // The builder is handed over as a function and not called here, so no node is made by
    // registering.
    Templates::Register("Scene_Main", BuildMainScene);
    RegisterFrameTemplates();
    RegisterRallyTemplates();
    RegisterChallengeSelectTemplates();
    RegisterGachaTemplates();
    RegisterMatchTemplates();
    RegisterMenusTemplates();
    RegisterOnlineTemplates();
    RegisterPracticeTemplates();
    RegisterPromotionTemplates();
    RegisterTournamentTemplates();
    RegisterDevtoolsTemplates();
}

}  // namespace brisken
