#include "online/screens/OnlineSelect.h"

namespace brisken {

void OnlineSelect::Show() {}

void OnlineSelect::Hide(float) {}

bool OnlineSelect::IsActive() const {
    return false;
}

void OnlineSelect::ClickReturn() {}

void OnlineSelect::ClickChange() {}

void OnlineSelect::ClickArrowRight() {}

void OnlineSelect::ClickArrowRight2() {}

void OnlineSelect::ClickArrowLeft() {}

void OnlineSelect::ClickArrowLeft2() {}

void OnlineSelect::ClickList(int) {}

void OnlineSelect::ClickAbilityHelpButton() {}

}  // namespace brisken
