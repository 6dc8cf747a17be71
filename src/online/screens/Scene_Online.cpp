#include "online/screens/Scene_Online.h"

namespace brisken {

void Scene_Online::ToStart() {}

void Scene_Online::ToProfile(float) {}

void Scene_Online::ToMain(float) {}

void Scene_Online::ToSelect(float) {}

void Scene_Online::ToRanking(float) {}

void Scene_Online::ToTitle() {}

void Scene_Online::ToBattle() {}

void Scene_Online::ClickHelp() {}

void Scene_Online::LayerEnd(LayerCloseType) {}

bool Scene_Online::CheckResult(const ReturnData&, FAILED_TYPE) {
    return false;
}

void Scene_Online::OnEnable() {}

void Scene_Online::OnStart() {}

}  // namespace brisken
