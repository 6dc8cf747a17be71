#include "gacha/GachaResult.h"

namespace brisken {

void GachaResult::Show() {}
void GachaResult::Hide() {}
bool GachaResult::isShow() const {
    return false;
}
void GachaResult::SkipResult() {}

}  // namespace brisken
