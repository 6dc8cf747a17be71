/*
 * Words and colours the prompt for the person whose turn it is.
 */
#include "menus/racket/PleaseChoiceRacket.h"

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "frame/widgets/UiSlicedController.h"

namespace brisken {

void PleaseChoiceRacket::OnCreate() {
    backBaseName = back->TextureName();
}

void PleaseChoiceRacket::SetPlayer(int no) {
    if (backBaseName.empty()) return;
    const std::string number = std::to_string(no + 1);
    pleaseText->SetText(number + "Pのラケットを選択してください");
    // Built from the name kept by OnCreate: once the picture is number 2, its own name has lost
    // the "1" to replace.
    back->SetTextureName(strings::Replace(backBaseName, "1", number));
    backCover->SetColor(PLAYER_COLOR.at(no));
}

}  // namespace brisken
