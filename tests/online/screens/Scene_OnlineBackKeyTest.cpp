#include "engine/ui/Button.h"
#include "frame/SceneManager.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlineProfileList.h"
#include "online/screens/OnlineProfileTest.h"
#include "online/screens/OnlineRewardListManager.h"
#include "online/screens/OnlineSelect.h"

namespace brisken {
namespace {

// The back key over the profile page and the lobby: whatever stands on top goes first, as its own button takes it,
// and the page under it stays where it is, its controls free again.
class Scene_OnlineBackKeyTest : public OnlineProfileTest {
protected:
    void Back(float seconds = 0.6f) {
        driver->Back();
        StepSeconds(seconds);
    }
};

TEST_F(Scene_OnlineBackKeyTest, TheBackKeyClosesAConfirmationOrAPickerBeforeItLeavesTheProfilePage) {
    OpenPage();
    for (const DIALOG_TYPE type : {DIALOG_TYPE::EDITABLE_TEXT, DIALOG_TYPE::EDITABLE_EDIT_FIRST_CHECK}) {
        SCOPED_TRACE(static_cast<int>(type));
        dialogs->Show(type);
        page->Interactable(false);
        Back(0.05f);
        EXPECT_TRUE(dialogs->touchBlock.IsActive()) << "still opening: the key waits";
        StepSeconds(0.4f);
        EXPECT_TRUE(IsShown(type));
        Back();
        EXPECT_FALSE(dialogs->touchBlock.IsActive());
        EXPECT_TRUE(page->IsActive());
        EXPECT_TRUE(page->tactics->IsInteractable());
    }

    form->ShowList(static_cast<int>(OnlineProfileList::LIST_TYPE::TACTICS));
    StepSeconds(0.5f);
    Back();
    EXPECT_FALSE(form->profileList) << "closed and gone";
    EXPECT_TRUE(page->IsActive());
    EXPECT_TRUE(page->tactics->IsInteractable());

    // The two delete questions: the key cancels the first, and after its OK the second.
    SignUp();
    OpenPage();
    dialogs->Show(DIALOG_TYPE::EDITABLE_DELETE);
    StepSeconds(0.5f);
    Back();
    EXPECT_FALSE(dialogs->touchBlock.IsActive());
    dialogs->Show(DIALOG_TYPE::EDITABLE_DELETE);
    StepSeconds(0.5f);
    dialogs->ClickDeleteOk();
    Back(0.1f);
    StepSeconds(0.5f);
    EXPECT_TRUE(IsShown(DIALOG_TYPE::EDITABLE_DELETE_CHECK)) << "the key waits for the second question";
    Back();
    EXPECT_FALSE(dialogs->touchBlock.IsActive());
    EXPECT_TRUE(page->IsActive());

    // With nothing on top, the key is the page's return: a registered player goes to the lobby.
    Back();
    EXPECT_FALSE(page->IsActive());
    EXPECT_TRUE(scene->onlineMain->IsActive());
}

// From the racket button's picker page, the key comes back to the profile page.
TEST_F(Scene_OnlineBackKeyTest, TheRacketButtonLeadsToAPageFromWhichTheBackKeyFindsItsWay) {
    OpenPage();
    page->ClickSelect();
    StepSeconds(1);
    EXPECT_FALSE(page->IsActive());
    ASSERT_TRUE(scene->onlineSelect);
    EXPECT_TRUE(scene->onlineSelect->IsActive());
    Back(1);
    EXPECT_TRUE(page->IsActive());
}

TEST_F(Scene_OnlineBackKeyTest, TheBackKeyClosesTheRewardListAndLeavesTheLobbyOpen) {
    SignUp();
    StepSeconds(1);
    const Ref<OnlineRewardListManager> list = FindByType<OnlineRewardListManager>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(scene->onlineMain->IsActive());
    list->ClickRewardList();
    StepSeconds(0.5f);
    ASSERT_TRUE(list->mBackBlock.IsActive());
    Back();
    EXPECT_FALSE(list->mBackBlock.IsActive());
    EXPECT_FALSE(list->mRewardDialog.IsActiveSelf());
    EXPECT_TRUE(scene->onlineMain->IsActive());
    EXPECT_EQ(SceneManager::Instance()->GetFadeFlg(), false) << "no way home yet";
}

}  // namespace
}  // namespace brisken
