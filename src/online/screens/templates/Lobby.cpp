#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {

void AddLobby(Node, Ref<Scene_Online>, Ref<OnlineRewardListManager>) {}

}  // namespace brisken::online_templates
