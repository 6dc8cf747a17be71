#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {

void AddBattleDialog(Node, Ref<Scene_Online>, Ref<OnlineRewardManager>) {}

}  // namespace brisken::online_templates
