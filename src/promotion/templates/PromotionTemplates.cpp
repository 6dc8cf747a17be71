#include "promotion/templates/PromotionTemplates.h"

namespace brisken {

void RegisterPromotionTemplates() {}

void AddPromotionManagers(Node) {}

}  // namespace brisken
