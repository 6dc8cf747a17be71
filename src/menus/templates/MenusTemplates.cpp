#include "menus/templates/MenusTemplates.h"

namespace brisken {

void RegisterMenusTemplates() {}

void AddMenusManagers(Node) {}

}  // namespace brisken
