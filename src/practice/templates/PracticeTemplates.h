#pragma once

namespace brisken {

void RegisterPracticeTemplates();

}  // namespace brisken
