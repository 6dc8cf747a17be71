#include "gacha/templates/Builders.h"

namespace brisken::gacha_templates {

GachaShow AddGachaShow(Node root, Ref<Scene_Gacha> scene) {
    (void)root;
    (void)scene;
    return {};
}

}  // namespace brisken::gacha_templates
