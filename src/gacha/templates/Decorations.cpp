#include "gacha/templates/Builders.h"

namespace brisken::gacha_templates {

void AddGachaDecorations(const GachaShow& show) {
    (void)show;
}

}  // namespace brisken::gacha_templates
