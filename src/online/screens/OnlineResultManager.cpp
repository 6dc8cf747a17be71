#include "online/screens/OnlineResultManager.h"

namespace brisken {

void OnlineResultManager::Open() {}

bool OnlineResultManager::IsActive() const {
    return false;
}

void OnlineResultManager::ClickCloseButton() {}

void OnlineResultManager::ClickTwitterButton() {}

void OnlineResultManager::ClickLineButton() {}

void OnlineResultManager::LayerEnd(LayerCloseType) {}

void OnlineResultManager::OnEnable() {}

}  // namespace brisken
