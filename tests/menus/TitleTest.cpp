/*
 * Drives the title screen with scripted taps and back keys and checks where its buttons lead, what
 * they offer first, and which gifts, badges, marks and language pictures appear. Many tests write
 * stored preferences or save data first and then restart the game or leave the title and come
 * back, so that the screen sets itself up again from the new values. Play runs the scripts,
 * waiting for a scene, a text or a time between steps, and the checks then read the live
 * Scene_Title, the save data or the open layers.
 */
#include "menus/MenuTest.h"

#include <fmt/core.h>

#include "data/PrefsDate.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/widgets/UiSpriteController.h"
#include "menus/HelpPanel.h"
#include "menus/Scene_Help.h"
#include "menus/area/Scene_AreaSelect.h"
#include "menus/racket/Scene_RacketSelect.h"
#include "menus/title/Scene_Title.h"
#include "practice/minigame/Scene_MiniGame.h"

namespace brisken {
namespace {

using GameSaveData::GetHavePoint;

class TitleTest : public MenuTest {
protected:
    // Looked up afresh at each call, so a test can go on using it after it has left the title or
    // restarted the game.
    static Scene_Title& Title() { return *FindByType<Scene_Title>(); }

    // The badges, the series mark and the language pictures follow their stored values only when
    // the title is entered again, so tests call this after changing one.
    void LeaveAndReturn() {
        GoTo(SceneType::DESK_SELECT);
        Play("back\nuntil scene TITLE");
    }
};

TEST_F(TitleTest, EachModeButtonLeadsToItsScreenAndTheBackKeyLeadsHome) {
    const std::pair<const char*, const char*> cases[] = {
        {"勝ち抜き戦", "RACKET_SELECT"}, {"対戦", "MULTI_MENU"},          {"チャレンジ", "CHALLENGE_SELECT"},
        {"大会", "EVENT_SELECT"},        {"ランキング", "ONLINE_BATTLE"}, {"ガチャ", "GACHA"},
        {"ミニゲーム", "MINI_GAME"},
    };
    for (const auto& [caption, scene] : cases) {
        SCOPED_TRACE(caption);
        driver->TapCaption(caption);
        driver->WaitForScene(scene);
        // Offline, the online scene takes the back key once its status check has failed.
        if (std::string_view(scene) == "ONLINE_BATTLE") Play("until text \"接続できませんでした\"\nwait 0.3");
        // Ending each case on the title puts the next caption within reach again.
        Play("back\nuntil scene TITLE");
        // A second layer here would be a page or dialog that the visit left open over the title.
        EXPECT_EQ(screen_reader::LayerCount(), 1);
    }
    for (const SceneType scene : {SceneType::DESK_SELECT, SceneType::DOUBLES_TYPE_SELECT}) {
        GoTo(scene);
        Play("back\nuntil scene TITLE");
    }
}

TEST_F(TitleTest, TheFirstModeWaitsForTheHelpAndItsDialogStillTakesInput) {
    // Without the key the help counts as not yet seen and comes up before the mode itself.
    Prefs::DeleteKey(Scene_Help::DEFINE_FIRST_HELP_TITLE);
    GameSaveData::SetSuspendData("3,1,1,0,0,0,0");
    Play("tap ClickSingleButton");
    // The help must still be showing before each of the six taps, so it is the sixth that closes
    // it and lets the suspend dialog through.
    for (int page = 0; page < 6; ++page) {
        ASSERT_TRUE(Scene_Help::Instance()->IsShowHelp());
        Play("tap ClickHelp");
    }
    // Declining to resume asks once more before deleting. The back key at that second question
    // keeps both the title and the record.
    Play(R"(until text "中断データがあります"
            tap "いいえ"
            until text "中断データを削除して"
            wait 0.6
            back)");
    EXPECT_EQ(SettledScene(), "TITLE");
    EXPECT_NE(GameSaveData::GetSuspendData(), "");

    // The help has been seen by now, so the same button goes straight to the suspend dialog. Only
    // the second yes deletes the record and moves on.
    Play(R"(tap ClickSingleButton
            tap "いいえ"
            until text "中断データを削除して"
            tap "はい"
            until scene RACKET_SELECT)");
    EXPECT_EQ(GameSaveData::GetSuspendData(), "");
}

TEST_F(TitleTest, OnlyASuspendRecordThatReadsWholeIsOfferedAndADamagedOneIsDropped) {
    // Against the whole records below, which have seven or five numbers, these have a word, six
    // numbers or a stray byte at the end. The last two fail on their leading pair: 7,5 and 10,11
    // are refused where 7,3 and 10,10 pass.
    for (const char* damaged : {"7,three", "7,3,2,0,0,12", "7,3,2,0,0,1,0\x01", "7,5,0,0,0,1,0", "10,11,0,0,0,1,0"}) {
        SCOPED_TRACE(damaged);
        GameSaveData::SetSuspendData(damaged);
        GameSaveData::SetSuspendAreaObj("1");
        // Nothing answers a dialog here, so an offer to resume would keep the script from reaching
        // the racket screen.
        Play("tap ClickSingleButton\nuntil scene RACKET_SELECT 3");
        EXPECT_EQ(GameSaveData::GetSuspendData(), "");
        EXPECT_EQ(GameSaveData::GetSuspendAreaObj(), "");
        Play("back\nuntil scene TITLE");
    }
    for (const char* whole : {"10,10,0,0,0,1,0", "7,3,2,12,1"}) {
        SCOPED_TRACE(whole);
        GameSaveData::SetSuspendData(whole);
        Play(R"(tap ClickSingleButton
                until text "再開しますか" 3
                tap "いいえ"
                until text "中断データを削除して"
                tap "はい"
                until scene RACKET_SELECT
                back
                until scene TITLE)");
    }
}

TEST_F(TitleTest, EachGiftIsPaidOnce) {
    // With both keys gone the gifts count as unpaid, and the clock set below takes effect at the
    // restart.
    Prefs::DeleteKey(Scene_Title::PREF_YOYAKU_POINT_PRESENT);
    Prefs::DeleteKey(Scene_Title::PREF_YARVIK_RELEASE);
    options.clock = *DateTime::Parse("2019-05-20T03:00:00Z");
    Restart();
    Play("until text \"配信記念\"\ndismiss");
    EXPECT_EQ(GetHavePoint(), 4000);

    // Two showings add 5000 between them, not each: 4000 + 5000 = 9000. The restart must not add
    // to that either.
    for (int i = 0; i < 2; ++i) {
        Title().Show2019NewYear();
        Play("wait 1\ndismiss");
    }
    Restart();
    Play("dismiss\nwait 1");
    EXPECT_EQ(GetHavePoint(), 9000);
}

TEST_F(TitleTest, TheReleaseGiftIsOverAfterItsDate) {
    StepSeconds(1);
    // The key reads 1 while the points stay at 0: the gift counts as settled without having been
    // paid.
    EXPECT_EQ(Prefs::GetInt(Scene_Title::PREF_YARVIK_RELEASE), 1);
    EXPECT_EQ(GetHavePoint(), 0);
}

TEST_F(TitleTest, BadgesShowWhatIsReady) {
    const auto playedAgo = [](double hours) {
        Prefs::SetDate(Scene_MiniGame::PREF_MINIGAME_SAVE_TIME, Time::Now().AddHours(-hours));
    };
    // Both values lie just under their limits, 500 points and 5 hours. The second half sets
    // exactly 500 and 5, which already light the badges.
    GameSaveData::SetHavePoint(499);
    playedAgo(4.9);
    LeaveAndReturn();
    EXPECT_FALSE(Title().gachaIcon->node.IsActive());
    EXPECT_FALSE(Title().miniGameIcon->node.IsActive());

    GameSaveData::SetHavePoint(500);
    playedAgo(5);
    LeaveAndReturn();
    EXPECT_TRUE(Title().gachaIcon->node.IsActive());
    EXPECT_TRUE(Title().miniGameIcon->node.IsActive());

    // A stored time that cannot be read counts as long enough ago.
    Prefs::SetString(Scene_MiniGame::PREF_MINIGAME_SAVE_TIME, "yesterday");
    EXPECT_TRUE(Scene_Title::MiniGameCheckTime());
}

TEST_F(TitleTest, TheSeriesMarkShowsEveryFifthTime) {
    for (int showing = 0; showing <= 5; ++showing) {
        // The mark is on at showings 0 and 5 and off from 1 to 4.
        EXPECT_EQ(Title().tormundCheck->node.IsActive(), showing % 5 == 0) << showing;
        LeaveAndReturn();
    }
}

TEST_F(TitleTest, OptionsSurviveARestartAndMusicThatNeverPlayedCanBeSwitchedOn) {
    // Toggle 0 is the music and toggle 2 the voices, as the checks after the restart show. The
    // sound effects between them stay on.
    Play("tap OpenDialog\nwait 0.6\ntap ClickToggleButton(0)\ntap ClickToggleButton(2)\nback\nwait 1");
    EXPECT_TRUE(Title().IsActive());
    Restart();
    Play("dismiss\nwait 1");
    const Ref<AudioManager> audio = AudioManager::Instance();
    EXPECT_FALSE(audio->IsBgmFlg());
    EXPECT_TRUE(audio->IsSeFlg());
    EXPECT_FALSE(audio->IsVoiceFlg());
    EXPECT_FALSE(audio->IsBgmPlaying(Bgm::MENU));

    // The music was off from the start of this run, so switching it on has to start the track, not
    // just resume it.
    Play("tap OpenDialog\nwait 0.6\ntap ClickToggleButton(0)\nwait 0.5");
    EXPECT_TRUE(audio->IsBgmPlaying(Bgm::MENU));
}

// Layers are popped by position, so two that opened across each other would leave one of them dead for good.
TEST_F(TitleTest, TheHelpAndTheOptionsNeverOpenAcrossEachOther) {
    Play("wait 2");
    // Taken before either press, so that the second button is still found where it was, whatever
    // the first press has opened.
    const auto buttons = screen_reader::TappableButtons();
    const auto press = [&](int finger, std::string_view name) {
        const auto button = std::ranges::find(buttons, name, &screen_reader::ButtonView::name);
        ASSERT_NE(button, buttons.end()) << name;
        Play(fmt::format("down {} {} {}", finger, button->center.x, button->center.y));
    };
    // Both fingers are down before either is lifted, which gives both buttons a chance to fire.
    press(0, "ClickHelpButton");
    press(1, "OpenDialog");
    Play("up 0\nup 1\nwait 1");
    // The title and one page over it. Closing that page with the help's own button then shows that
    // the help was the one to open.
    EXPECT_EQ(screen_reader::LayerCount(), 2);

    Play("tap ClickCloseHelp\nwait 1");
    EXPECT_TRUE(Title().IsActive());
}

TEST_F(TitleTest, TheHelpOpensFromThePauseMenuAndHandsBackToIt) {
    Play(R"(tap ClickSingleButton
            tap ClickAreaSelectButton
            tap ClickDecisionButton
            tap ClickStart
            until scene MAIN_GAME
            wait 6
            tap ClickPause
            wait 1
            tap PauseManager::ClickHelpButton)");
    EXPECT_TRUE(Scene_Help::Instance()->IsShowHelp());
    // The back key closes the help alone. The pause menu is still there to be closed by its
    // button, which sets time running again.
    Play("back");
    EXPECT_FALSE(Scene_Help::Instance()->IsShowHelp());
    Play("tap ClickCloseButton\nwait 1");
    EXPECT_EQ(Time::Scale(), 1);
}

// The game never sets the language itself; a stored number other than Japanese's swaps the drawn texts.
TEST_F(TitleTest, AnotherLanguageShowsTheEnglishPictures) {
    Prefs::SetInt("LanguageNo", 1);
    LeaveAndReturn();
    EXPECT_EQ(Title().logoObj.Get<Sprite>()->Picture(), "title_logo_English");

    Play("tap ClickHelpButton");
    for (int page = 0; page < 6; ++page) {
        // Read before the tap that turns the page; page 0, for instance, is help_page_0_English.
        EXPECT_EQ(Scene_Help::Instance()->spriteRenderer->Picture(), fmt::format("help_page_{}_English", page));
        Play("tap ClickHelp");
    }
    const auto firstPage = [](const HelpPanel& help) {
        return help.helpPage.front().GetInChildren<Sprite>(true)->Picture();
    };
    Play("tap ClickSingleButton\nuntil scene RACKET_SELECT\ntap ClickHelpButton");
    EXPECT_EQ(firstPage(*FindByType<Scene_RacketSelect>()->help), "racket_help_0_English");
    Play("back\nback\nwait 1\ntap ClickAreaSelectButton\nuntil scene AREA_SELECT\ntap ClickHelpButton");
    EXPECT_EQ(firstPage(*FindByType<Scene_AreaSelect>()->help), "area_help_0_English");
}

}  // namespace
}  // namespace brisken
