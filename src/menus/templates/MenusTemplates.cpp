#include "menus/templates/MenusTemplates.h"

#include "menus/templates/SplashTemplates.h"

namespace brisken {

void RegisterMenusTemplates() {
    RegisterSplashTemplates();
}

void AddMenusManagers(Node) {}

}  // namespace brisken
