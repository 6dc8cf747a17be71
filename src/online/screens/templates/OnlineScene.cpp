#include "engine/scene/Templates.h"
#include "frame/kit/Depth.h"
#include "frame/kit/Kit.h"
#include "online/client/OnlineUserData.h"
#include "online/screens/Scene_Online.h"
#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {

void BuildOnlineScene(Node root) {
    const auto scene = root.Add<Scene_Online>();
    // Behind every page, so that the busy panel and the server's dialogs that come before any page stand on paper.
    kit::Background(root, "bg_notebook")->node.SetLocalPosition({0, 0, kit::depth::BACKGROUND + 40});
    scene->myData = root.AddChild("MyData").Add<OnlineUserData>();
    scene->rivalData = root.AddChild("RivalData").Add<OnlineUserData>();

    const RewardDialogs rewards = AddRewardDialogs(root, scene);
    AddLobby(root, scene, rewards.list);
    AddProfilePage(root, scene);
    AddRacketPicker(root, scene);
    AddRankingPage(root, scene);
    AddBattleDialog(root, scene, rewards.manager);
    AddPointDialog(root, scene);
    AddEditableDialog(root, scene);
    AddHelpDialog(root, scene);
    AddAccessDialogs(root, scene);
    AddDebugSwitch(root, scene);
}

}  // namespace brisken::online_templates
