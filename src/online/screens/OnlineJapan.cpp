#include "online/screens/OnlineJapan.h"

namespace brisken {

void OnlineJapan::DefaultPos() {}

void OnlineJapan::SetAddress(int) {}

void OnlineJapan::Zoom() {}

void OnlineJapan::StartTargetEffect() {}

void OnlineJapan::StartFadeEffect() {}

void OnlineJapan::OnCreate() {}

void OnlineJapan::OnUpdate() {}

}  // namespace brisken
