#include "practice/templates/PracticeTemplates.h"

namespace brisken {

void RegisterPracticeTemplates() {}

void AddPracticeManagers(Node) {}

}  // namespace brisken
