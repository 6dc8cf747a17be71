#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/TextField.h"
#include "online/client/OnlineUserData.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineEditableDialog.h"
#include "online/screens/OnlineProfile.h"
#include "online/screens/OnlineProfileUser.h"
#include "online/screens/Scene_Online.h"
#include "support/GameTest.h"

namespace brisken {

// The profile page of the online slot, on the embedded backend, as the slot's start opens it for a player without a
// profile, or as the scene switches to it.
class OnlineProfileTest : public GameTest {
protected:
    using DIALOG_TYPE = OnlineEditableDialog::DIALOG_TYPE;

    void BeforeStart() override {
        for (const char* key : {"PREF_YOYAKU_POINT_PRESENT", "DEFINE_FIRST_HELP_TITLE",
                                "DEFINE_FIRST_HELP_RACKETSELECT", "DEFINE_FIRST_HELP_AREASELECT", "MAIN_GAME_TUTORIAL",
                                "DEFINE_FIRST_HELP_PROFILE", "DEFINE_FIRST_HELP_MAIN"}) {
            Prefs::SetInt(key, 1);
        }
    }

    void SetUp() override {
        GameTest::SetUp();
        driver->DismissPopups();
        OpenSlot();
    }

    void OpenSlot() {
        GoTo(SceneType::ONLINE_BATTLE);
        // The visit's own start, the server's status and then the first page, before anything else.
        AwaitNetwork();
        StepSeconds(1);
        scene = FindByType<Scene_Online>();
        page = scene->onlineProfile;
        form = page->profileUser;
        dialogs = scene->editableDialog;
    }

    // Shown afresh, or as the scene switches to it from another page.
    void OpenPage() {
        AwaitNetwork();
        StepSeconds(1);
        if (page->IsActive()) {
            page->Show();
        } else {
            scene->ToProfile(0);
        }
        StepSeconds(1.2f);
    }

    // Runs until the request under way has answered.
    void AwaitNetwork() {
        driver->WaitUntil([] { return !ZedovNetwork::Instance()->GetAccessFlg(); }, 15, "the backend's answer");
        Step();
    }

    bool IsShown(DIALOG_TYPE type) const {
        return dialogs->touchBlock.IsActive() && dialogs->dialog[static_cast<int>(type)].IsActive();
    }

    // Through the field itself: a tap, then keys.
    void TypeInto(Ref<TextField> field, std::string_view text, int backspaces = 0) {
        driver->TapAt(Vec2(field->node.Position()));
        StepSeconds(0.2f);
        for (int i = 0; i < backspaces; ++i) driver->PressKey(Key::Backspace);
        if (!text.empty()) driver->Type(text);
        Step(2);
    }

    void SignUp() {
        OpenPage();
        Play("tap ClickEntry\nwait 0.5\ntap ClickOk");
        AwaitNetwork();
        StepSeconds(0.5f);
    }

    Ref<Scene_Online> scene;
    Ref<OnlineProfile> page;
    Ref<OnlineProfileUser> form;
    Ref<OnlineEditableDialog> dialogs;
};

}  // namespace brisken
