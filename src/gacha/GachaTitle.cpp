#include "gacha/GachaTitle.h"

namespace brisken {

void GachaTitle::Show() {}
void GachaTitle::Hide() {}

}  // namespace brisken
