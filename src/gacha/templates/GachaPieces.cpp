#include "gacha/templates/Builders.h"

namespace brisken::gacha_templates {

void BuildGachaPieces(Node root) {
    (void)root;
}

}  // namespace brisken::gacha_templates
