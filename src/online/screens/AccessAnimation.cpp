#include "online/screens/AccessAnimation.h"

namespace brisken {

void AccessAnimation::Init() {}

void AccessAnimation::StartAnimation() {}

void AccessAnimation::EndAnimation() {}

void AccessAnimation::OnCreate() {}

void AccessAnimation::OnPhysicsStep() {}

void AccessAnimation::OnDisable() {}

}  // namespace brisken
