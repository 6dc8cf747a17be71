#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {

RewardDialogs AddRewardDialogs(Node, Ref<Scene_Online>) {
    return {};
}

}  // namespace brisken::online_templates
