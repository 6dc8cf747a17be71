#include "online/screens/OnlineUIManager.h"

namespace brisken {

void OnlineUIManager::SetActivePlayerName(bool) {}

void OnlineUIManager::SetActiveTurnCutIn(bool, int) {}

void OnlineUIManager::SetTurnCutInAlpha(float) {}

void OnlineUIManager::ShowWord(int) {}

void OnlineUIManager::HideWord() {}

void OnlineUIManager::ShowRoundCutIn(bool) {}

float OnlineUIManager::GetTextMeshWidth(Ref<Text>) {
    return 0;
}

void OnlineUIManager::OnStart() {}

void OnlineUIManager::OnUpdate() {}

}  // namespace brisken
