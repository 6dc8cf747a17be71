#pragma once

namespace brisken {

void RegisterGachaTemplates();

}  // namespace brisken
