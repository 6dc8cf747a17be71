#pragma once

namespace brisken {

// The first area's six stage templates.
void RegisterArea0Stages();

}  // namespace brisken
