#include "online/screens/InputCheck.h"

namespace brisken {

void InputCheck::Check() {}

void InputCheck::OnStart() {}

}  // namespace brisken
