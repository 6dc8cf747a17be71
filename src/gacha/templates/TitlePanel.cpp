#include "gacha/templates/Builders.h"

namespace brisken::gacha_templates {

void AddGachaTitlePanel(Node root, Ref<Scene_Gacha> scene) {
    (void)root;
    (void)scene;
}

}  // namespace brisken::gacha_templates
