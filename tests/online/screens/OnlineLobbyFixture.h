#pragma once

#include "engine/scene/Component.h"
#include "menus/MenuTest.h"
#include "online/client/OnlineUserData.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineAccessDialog.h"
#include "online/screens/OnlineAccessFailedDialog.h"
#include "online/screens/OnlineBattleDialog.h"
#include "online/screens/OnlineHelpDialog.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlinePointDialog.h"
#include "online/screens/Scene_Online.h"

namespace brisken {

// The online slot with its lobby uncovered and opened as on a return from another page, with the scene's dialogs
// present wherever the slot does not yet build them.
class OnlineLobbyTest : public MenuTest {
protected:
    void BeforeStart() override {
        MenuTest::BeforeStart();
        Prefs::SetInt(Scene_Online::DEFINE_FIRST_HELP_MAIN, 1);
    }

    void SetUp() override {
        MenuTest::SetUp();
        GoTo(SceneType::ONLINE_BATTLE);
        scene = FindByType<Scene_Online>();
        ASSERT_TRUE(scene);
        // The visit's own start: the server's status, then its first page.
        driver->WaitUntil([] { return !ZedovNetwork::Instance()->GetAccessFlg(); }, 15, "the server's status");
        StepSeconds(1);
        main = scene->onlineMain;
        ASSERT_TRUE(main);
        const Node stand = scene->node.AddChild("Stand-ins");
        if (!scene->accessDialog) {
            const Node access = stand.AddChild("Access");
            scene->accessDialog = access.Add<OnlineAccessDialog>();
            scene->accessDialog->dialog = access.AddChild("Plain");
            scene->accessDialog->findDialog = access.AddChild("Find");
        }
        if (!scene->accessFailedDialog)
            scene->accessFailedDialog = stand.AddChild("Failed").Add<OnlineAccessFailedDialog>();
        if (!scene->battleDialog) scene->battleDialog = stand.AddChild("Battle").Add<OnlineBattleDialog>();
        if (!scene->helpDialog) scene->helpDialog = stand.AddChild("Help").Add<OnlineHelpDialog>();
        if (!scene->pointDialog) scene->pointDialog = stand.AddChild("Point").Add<OnlinePointDialog>();
    }

    // As on the way back from the profile page: no login, the scene's record.
    void OpenLobby() {
        scene->StateType = Scene_Online::STATE_TYPE::PROFILE;
        scene->ToMain(0);
        StepSeconds(1.2f);
    }

    static void FillRecord(OnlineUserData& data, std::string name, int win, int lose) {
        data.name = std::move(name);
        data.win = win;
        data.lose = lose;
        data.gender = 1;
        data.age = 15;
        data.subject = 4;
        data.club = 7;
        data.address = 12;
        data.tactics = 1;
        data.kindPen = 2;
        data.penColor = 1;
    }

    Ref<Scene_Online> scene;
    Ref<OnlineMain> main;
};

}  // namespace brisken
