/*
 * Reads the language anew on each enabling, so an object already enabled keeps its look until
 * then.
 */
#include "frame/localize/UiLocalizer.h"

#include "data/Define.h"

namespace brisken {

void UiLocalizer::OnEnable() {
    Localize(Define::IsEnglishLanguage());
}

}  // namespace brisken
