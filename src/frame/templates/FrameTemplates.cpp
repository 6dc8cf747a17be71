#include "frame/templates/FrameTemplates.h"

namespace brisken {

void RegisterFrameTemplates() {}

void AddFrameManagers(Node) {}

}  // namespace brisken
