/*
 * Registers the menu templates, which has to happen before a menu is made by name, and separately
 * adds the help guide under the main node, where it is built at once.
 */
#include "menus/templates/MenusTemplates.h"

#include "engine/scene/Templates.h"
#include "frame/kit/Kit.h"
#include "menus/MenuFlow.h"
#include "menus/templates/MenuParts.h"
#include "menus/templates/SplashTemplates.h"

namespace brisken {

void RegisterMenusTemplates() {
    RegisterSplashTemplates();
    RegisterTitleTemplates();
    RegisterLoginBonusTemplates();
    RegisterRacketSelectTemplates();
    RegisterAreaSelectTemplates();
    RegisterMultiMenuTemplates();
    RegisterNavigationTemplates();
    Templates::Register(menu::BLANK_PAGE, [](Node root) { kit::Background(root, "bg_notebook"); });
}

void AddMenusManagers(Node main) {
    AddHelpPages(main);
}

}  // namespace brisken
