#include "gacha/templates/Builders.h"

namespace brisken::gacha_templates {

void BuildGachaScene(Node root) {
    (void)root;
}

}  // namespace brisken::gacha_templates
