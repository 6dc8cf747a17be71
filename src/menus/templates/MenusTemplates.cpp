#include "menus/templates/MenusTemplates.h"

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
}

void AddMenusManagers(Node main) {
    AddHelpPages(main);
}

}  // namespace brisken
