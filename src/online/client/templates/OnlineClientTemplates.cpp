/*
 * Puts ZedovNetwork on a child node of its own under the given node.
 */
#include "online/client/templates/OnlineClientTemplates.h"

#include "online/client/ZedovNetwork.h"

namespace brisken {

void AddOnlineClientManagers(Node main) {
    main.AddChild("ZedovNetwork").Add<ZedovNetwork>();
}

}  // namespace brisken
