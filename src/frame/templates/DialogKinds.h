#pragma once

#include <map>

#include "frame/DialogParams.h"

namespace brisken {

// The size, place and look of each kind of dialog.
std::map<DialogKind, DialogParams> DialogKinds();

}  // namespace brisken
