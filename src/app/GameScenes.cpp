#include "app/GameScenes.h"

#include "devtools/templates/DevtoolsTemplates.h"
#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"
#include "frame/templates/FrameTemplates.h"
#include "match/templates/MatchTemplates.h"
#include "menus/templates/MenusTemplates.h"
#include "online/client/templates/OnlineClientTemplates.h"
#include "practice/templates/PracticeTemplates.h"
#include "promotion/templates/PromotionTemplates.h"
#include "rally/templates/RallyTemplates.h"

namespace brisken {
namespace {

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
}

}  // namespace

void RegisterGameScenes() {
    Templates::Register("Scene_Main", BuildMainScene);
    RegisterFrameTemplates();
    RegisterRallyTemplates();
    RegisterMatchTemplates();
    RegisterMenusTemplates();
    RegisterPracticeTemplates();
    RegisterPromotionTemplates();
}

}  // namespace brisken
