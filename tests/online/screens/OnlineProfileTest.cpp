/*
 * Drives the profile page with taps and typed keys against the embedded backend, then compares the
 * form's texts, the scene's myData record and the network client's myData. Each test opens the
 * page with OpenPage before it uses the form, after SignUp where it needs a registered profile. A
 * save runs from ClickEntry, through a question answered by ClickOk where one is due, to
 * AwaitNetwork, and the client's stored values are compared only after that wait. The lock tests
 * also write editableTime straight into the client's data, because CheckEdit decides from that
 * time and the clock.
 */
#include "online/screens/OnlineProfileTest.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "driver/ScreenReader.h"
#include "engine/core/Strings.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace brisken {
namespace {

template <class Names, class Name>
bool Holds(const Names& names, const Name& name) {
    return std::ranges::find(names, name) != names.end();
}

TEST_F(OnlineProfileTest, AFirstVisitOffersARandomProfileThatSignsUpOnTheBackend) {
    OpenPage();
    // The offered profile is random, so the checks below take the record as it came and test its
    // ranges and lists by its gender, not against fixed values.
    const OnlineUserData& record = *scene->myData;
    EXPECT_TRUE(page->firstSignUpFlg);
    EXPECT_FALSE(page->deleteBt.IsActiveSelf());
    EXPECT_TRUE(Holds(record.gender == 0 ? OnlineProfile::BoyName : OnlineProfile::GirlName, record.name));
    EXPECT_GE(record.age, 6);
    EXPECT_LE(record.age, 22);
    EXPECT_TRUE(
        Holds(record.gender == 0 ? OnlineUserData::InitialAchiveListMale : OnlineUserData::InitialAchiveListFemale,
              record.achieve1));
    EXPECT_EQ(form->textName->GetText(), record.name);
    EXPECT_EQ(form->textAge->GetText(), std::to_string(record.age));
    EXPECT_EQ((record.gender == 0 ? form->toggleBoy : form->toggleGirl)->IsOn(), true);
    EXPECT_EQ(form->textClub->GetText(), OnlineUserData::ClubList[record.club]);
    EXPECT_TRUE(page->name->IsInteractable());
    EXPECT_FALSE(page->changeButtonFrame.IsActiveSelf());

    Play("tap ClickEntry\nwait 0.5");
    EXPECT_TRUE(IsShown(DIALOG_TYPE::EDITABLE_EDIT_FIRST_CHECK));
    EXPECT_FALSE(page->name->IsInteractable()) << "the controls wait under the question";
    Play("tap ClickOk");
    AwaitNetwork();
    const auto network = ZedovNetwork::Instance();
    EXPECT_EQ(Prefs::GetInt(ZedovNetwork::DEFINE_SIGN_UP), 1);
    EXPECT_EQ(network->myData.userName, record.name);
    EXPECT_EQ(network->myData.age, record.age);
    // Six days as the lower bound leave room for the time that passes between the answer and this
    // check; the lock itself runs for a week.
    EXPECT_GT(network->myData.editableTime, network->GetClock().AddDays(6));
}

TEST_F(OnlineProfileTest, TypedNamesAreFilteredAndAnInvalidNameOrAgeSendsNothing) {
    OpenPage();
    // One Backspace removes one character, so the random name has to be counted before it can be
    // cleared.
    const int typed = static_cast<int>(strings::Length(form->textName->GetText()));
    TypeInto(form->textName, "み な\tと", typed);
    EXPECT_EQ(form->textName->GetText(), "みなと") << "blanks go";
    // The three backspaces clear みなと. Of the four characters typed, ばか is dropped from ばかり, which
    // leaves the wide space and り.
    TypeInto(form->textName, "　ばかり", 3);
    EXPECT_EQ(form->textName->GetText(), "　り") << "the ideographic space stays, the word goes";
    EXPECT_FALSE(form->textErrorFlg);

    struct Case {
        std::string_view name;
        bool isValid;
        std::string_view left;
    };
    // The first two names have eight and seven characters, one on each side of the limit. A name
    // that is too long stays in the field to be shortened, while one of wide spaces alone is
    // emptied.
    for (const Case& c :
         {Case{"ななもじのなまえ", false, "ななもじのなまえ"}, Case{"七文字のなまえ", true, "七文字のなまえ"},
          Case{"", false, ""}, Case{"　　", false, ""}}) {
        form->textName->SetText(c.name);
        EXPECT_EQ(form->textErrorFlg, !c.isValid) << c.name;
        EXPECT_EQ(form->textName->GetText(), c.left) << c.name;
    }

    form->textName->SetText("");
    Play("tap ClickEntry\nwait 0.5");
    EXPECT_TRUE(IsShown(DIALOG_TYPE::EDITABLE_TEXT));
    Play("tap ClickHide\nwait 0.5");
    EXPECT_TRUE(page->name->IsInteractable());

    // A valid name goes back in first, so that the age alone can be the reason for the refusals
    // below.
    form->textName->SetText("はると");
    TypeInto(form->textAge, "", 3);
    EXPECT_EQ(form->textAge->GetText(), "");
    // The letter is dropped and the digits after the third are refused, so 1, a, 2, 3, 4, 5 end as
    // 123.
    TypeInto(form->textAge, "1a2345");
    EXPECT_EQ(form->textAge->GetText(), "123") << "three digits at most";
    TypeInto(form->textAge, "", 3);
    Play("tap ClickEntry\nwait 0.5");
    EXPECT_TRUE(IsShown(DIALOG_TYPE::EDITABLE_TEXT)) << "an empty age is no age";
    // Calls the entry directly, past the button, while the dialog is still open: the bad age must
    // stop the request here too.
    page->Entry();
    Step();
    EXPECT_FALSE(ZedovNetwork::Instance()->GetAccessFlg());
    EXPECT_EQ(Prefs::GetInt(ZedovNetwork::DEFINE_SIGN_UP), 0);
}

TEST_F(OnlineProfileTest, TheLockCoversTheLockedFieldsAndFreeChangesSaveWithoutAQuestion) {
    SignUp();
    const auto network = ZedovNetwork::Instance();
    // Kept from the sign-up to show at the end that saving a free field does not move the lock.
    const DateTime lockEnd = network->myData.editableTime;
    OpenPage();
    EXPECT_FALSE(page->editOkFlg);
    EXPECT_TRUE(page->deleteBt.IsActiveSelf());
    // A braced list in a range-based for needs a single element type, hence the conversions to
    // Ref<Button>.
    for (const Ref<Button>& locked : {Ref<Button>(page->name), Ref<Button>(page->boy), Ref<Button>(page->age),
                                      page->address, page->club, page->subject}) {
        EXPECT_FALSE(locked->IsInteractable());
    }
    EXPECT_TRUE(page->tactics->IsInteractable());
    EXPECT_TRUE(page->changeButtonFrame.IsActive());

    Play("tap ChangeBt\nwait 0.5");
    ASSERT_TRUE(IsShown(DIALOG_TYPE::EDITABLE_EDIT_NO));
    EXPECT_EQ(dialogs->no_text->GetText(),
              fmt::format("<color=#FF5050FF>{}月{}日</color>に再度変更できます。", lockEnd.Month(), lockEnd.Day()));
    dialogs->Show(DIALOG_TYPE::EDITABLE_TEXT);
    Step();
    EXPECT_TRUE(IsShown(DIALOG_TYPE::EDITABLE_EDIT_NO)) << "a second panel waits for the first";
    Play("tap ClickHide\nwait 0.5");

    form->SetTactics(3);
    Play("tap ClickEntry");
    // Checked before any frame is waited for, so a question in between would make it fail.
    EXPECT_TRUE(network->GetAccessFlg()) << "sent at once";
    AwaitNetwork();
    EXPECT_EQ(network->myData.tactics, 3);
    EXPECT_EQ(network->myData.editableTime, lockEnd);
}

TEST_F(OnlineProfileTest, ALockEndsAtTheStartOfItsDayAndAFailedSaveKeepsTheChangeToTryAgain) {
    SignUp();
    const auto network = ZedovNetwork::Instance();
    const std::string registered = network->myData.userName;
    // Due later today: free already.
    network->myData.editableTime = network->GetClock().Date().AddDays(1).AddDays(-1.0 / 48);
    OpenPage();
    // The lock set above ends at 23:30 today, a 48th of a day before midnight, and counts as over
    // because its day has begun. One that ends at midnight tomorrow, set next, still holds.
    EXPECT_TRUE(page->CheckEdit());
    network->myData.editableTime = network->GetClock().Date().AddDays(1);
    EXPECT_FALSE(page->CheckEdit());
    network->myData.editableTime = network->GetClock().AddDays(-1);
    OpenPage();
    ASSERT_TRUE(page->editOkFlg);

    form->textName->SetText("あたらしい");
    // Makes the coming save fail. It stays set until the failure dialog is closed and has to be
    // cleared before the retry.
    network->debugError = true;
    Play("tap ClickEntry\nwait 0.5");
    ASSERT_TRUE(IsShown(DIALOG_TYPE::EDITABLE_EDIT_CHECK));
    const DateTime week = network->GetClock().AddDays(7);
    EXPECT_EQ(dialogs->check_text->GetText(),
              fmt::format("<color=#FF5050FF>{}月{}日</color>に再度変更できます。", week.Month(), week.Day()));
    Play("tap ClickOk");
    AwaitNetwork();
    // After the failure neither the client's data nor the scene's record may hold the new name;
    // the form alone keeps it.
    EXPECT_EQ(network->myData.userName, registered);
    EXPECT_EQ(scene->myData->name, registered);
    EXPECT_EQ(form->textName->GetText(), "あたらしい") << "the form keeps what was typed";

    // The failure is told, and its dialog closed.
    EXPECT_TRUE(scene->accessFailedDialog->dialog.IsActiveSelf());
    Play("tap ClickHide\nwait 0.5");
    network->debugError = false;
    StepSeconds(1);
    Play("tap ClickEntry\nwait 0.5");
    EXPECT_TRUE(IsShown(DIALOG_TYPE::EDITABLE_EDIT_CHECK)) << "the retry still warns of the lock";
    Play("tap ClickOk");
    AwaitNetwork();
    EXPECT_EQ(network->myData.userName, "あたらしい");
    EXPECT_GT(network->myData.editableTime, network->GetClock().AddDays(6));
}

TEST_F(OnlineProfileTest, TheTwoDeleteQuestionsDeleteNothing) {
    SignUp();
    OpenPage();
    const std::string name = ZedovNetwork::Instance()->myData.userName;
    // The first yes leads only to the second question.
    Play("tap ClickDelete\nwait 0.5\ntap ClickDeleteOk\nwait 0.6");
    ASSERT_TRUE(IsShown(DIALOG_TYPE::EDITABLE_DELETE_CHECK));
    Play("tap ClickDeleteCheckOk\nwait 0.5");
    // After the second yes the panel is gone, yet the sign-up mark, the name and the page are as
    // before.
    EXPECT_FALSE(dialogs->touchBlock.IsActive());
    EXPECT_EQ(Prefs::GetInt(ZedovNetwork::DEFINE_SIGN_UP), 1);
    EXPECT_EQ(ZedovNetwork::Instance()->myData.userName, name);
    EXPECT_TRUE(page->IsActive());
}

TEST_F(OnlineProfileTest, AShowJustAfterAHideKeepsThePageOpen) {
    OpenPage();
    page->Hide(Scene_Online::PAGE_CHANGE_TIME);
    // Shows the page again partway through the hide. The full second after it outlasts the hide,
    // whose end must no longer close the page.
    StepSeconds(0.2f);
    page->Show();
    StepSeconds(1);
    EXPECT_TRUE(page->IsActive());
    // The same hide without a show does close the page within a second, which proves that the wait
    // above was long enough.
    page->Hide(Scene_Online::PAGE_CHANGE_TIME);
    StepSeconds(1);
    EXPECT_FALSE(page->IsActive());
}

// The profile help draws the form's fields, and names age and home, which the lock keeps for a week, as the form
// does; not as a school year or a prefecture.
TEST_F(OnlineProfileTest, TheProfileHelpNamesAgeAndHomeAsTheFormDoes) {
    OpenPage();
    const std::vector<std::string> formWords = screen_reader::VisibleTexts();
    std::string help;
    // Within this loop page is the number of a picture and hides the fixture's page.
    for (int page = 0; page < 3; ++page) {
        std::ifstream picture(fmt::format("{}/pictures/online_help/online_help_profile_{}.svg", BRISKEN_ASSETS, page));
        ASSERT_TRUE(picture) << page;
        // The three pictures are joined into one text, since a field may be drawn on any of them.
        help += (std::ostringstream() << picture.rdbuf()).str();
    }
    for (const std::string word : {"ねんれい", "出身地"}) {
        EXPECT_TRUE(Holds(formWords, word)) << word;
        // The brackets make the word the whole content of an SVG element, so a mention inside a
        // longer sentence does not count.
        EXPECT_NE(help.find(">" + word + "<"), std::string::npos) << word << " names a field of the help";
    }
    for (const std::string word : {"学年", "都道府県"}) {
        EXPECT_FALSE(Holds(formWords, word)) << word;
        // Searched without brackets, so that the word is found even in the middle of a sentence.
        EXPECT_EQ(help.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace brisken
