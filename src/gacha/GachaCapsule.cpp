#include "gacha/GachaCapsule.h"

namespace brisken {

void GachaCapsule::Init(Ref<GachaCapsuleList>, int, int) {}
void GachaCapsule::Freeze() {}
void GachaCapsule::OutlineWorldSetting() {}
void GachaCapsule::OutlineUISetting() {}
void GachaCapsule::Open() {}
void GachaCapsule::StopOpenCapsule() {}
void GachaCapsule::OpenFive() {}
void GachaCapsule::StopOpenFiveCapsule() {}
void GachaCapsule::Jump() {}

}  // namespace brisken
