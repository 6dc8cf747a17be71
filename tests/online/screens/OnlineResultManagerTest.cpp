/*
 * Opens the online result layer over the title with a prepared outcome and checks its pictures,
 * names, sounds and ways out. The outcome, area and players are written to GameSaveData and the
 * network client before the layer's own Open runs, because that call builds the display from them.
 * A test that opens several layers destroys the old one and steps a frame before the next, so that
 * FindByType returns the new one. Most checks depend on time, since the heading, the effects and
 * the buttons arrive in stages.
 */
#include "data/GameSaveData.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/widgets/UiButtonController.h"
#include "frame/widgets/UiClippedController.h"
#include "menus/MenuTest.h"
#include "online/client/OnlineUserData.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineBattlePrefs.h"
#include "online/screens/OnlineResultManager.h"
#include "promotion/AdSpace.h"

namespace brisken {
namespace {

// The result layer opened over the title, as a match would open it once it has stored its outcome.
class OnlineResultManagerTest : public MenuTest {
protected:
    // Sets the player's title numbers but leaves the rival's as they are; a test that needs others
    // writes them itself.
    void Open(int networkResult, int area = 1) {
        GameSaveData::SetNetworkResult(networkResult);
        GameSaveData::SetSelectArea(area);
        UserData& me = ZedovNetwork::Instance()->myData;
        me.userName = "じぶん";
        me.achieve1 = 1;
        me.achieve2 = 2;
        me.achieveLink = 3;
        UserData& rival = ZedovNetwork::Instance()->rivalData;
        rival.userName = "あいて";
        Instantiate("OnlineResult", SceneManager::Instance()->GetSceneObject(SceneType::TITLE));
        result = FindByType<OnlineResultManager>();
        ASSERT_TRUE(result);
        result->Open();
    }

    // Whatever the effect routine has added beside the result text.
    int EffectCount() const {
        // Starts from the parent because the effects are added beside the text, not under it.
        return static_cast<int>(result->resultSprite->node.Parent().GetAllInChildren<ParticleSystem>().size());
    }

    Ref<OnlineResultManager> result;
};

TEST_F(OnlineResultManagerTest, OnlyThePlayersOwnRacketNumberIsAWinAndEitherOutcomeCheersAtOneSecond) {
    const struct {
        int networkResult;
        bool won;
    } cases[] = {{0, true}, {1, false}, {7, false}, {-1, false}};
    // Only 0 is a win: 1, an unknown 7 and a negative number all count as a loss.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.networkResult);
        Open(c.networkResult);
        EXPECT_EQ(result->resultSprite->Picture(), c.won ? "text_win" : "text_lose");
        // The stored result is 0 for a win and 1 for a loss. The default of -1 shows up if nothing
        // was written.
        EXPECT_EQ(Prefs::GetInt(OnlineBattlePrefs::BATTLE_RESULT, -1), c.won ? 0 : 1);
        EXPECT_EQ(result->resultMark[0]->Picture(), c.won ? "c" : "e");
        EXPECT_EQ(result->resultMark[1]->Picture(), c.won ? "e" : "c");
        EXPECT_EQ(result->backWinEffect->node.IsActive(), c.won);
        EXPECT_EQ(result->backEffect->node.IsActive(), !c.won);

        // The two waits end at 0.9 and 1.1 seconds, one on each side of the second at which the
        // effects and the cheer start.
        StepSeconds(0.9f);
        EXPECT_EQ(EffectCount(), 0);
        EXPECT_FALSE(AudioManager::Instance()->IsSePlaying(Se::CHEER));
        StepSeconds(0.2f);
        EXPECT_GT(EffectCount(), 0);
        EXPECT_TRUE(AudioManager::Instance()->IsSePlaying(Se::CHEER));

        // A win spins in to full size; a loss fades in.
        StepSeconds(1);
        if (c.won) {
            EXPECT_NEAR(result->resultSprite->node.LocalScale().x, 1, 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(result->resultSprite->color.a, 1);
        }
        result->node.Destroy();
        Step();
    }
}

TEST_F(OnlineResultManagerTest, TheAreaPictureTakesTheSelectedAreasTwoDigitsAndKeepsItsOwnForAnAreaWithNone) {
    for (const auto& [area, picture] : {std::pair(7, "area07"), std::pair(55, "area55")}) {
        Open(0, area);
        EXPECT_EQ(result->areaName->TextureName(), picture);
        EXPECT_EQ(result->areaNo->TextureName(), picture);
        result->node.Destroy();
        Step();
    }

    // The area selection never offers it: no picture, so the first stays.
    Open(0, 123);
    // The earlier layers are gone, so area01 is the picture this new layer came with and not one
    // left over from a case above.
    EXPECT_EQ(result->areaName->TextureName(), "area01");
    EXPECT_EQ(result->areaNo->TextureName(), "area01");
}

TEST_F(OnlineResultManagerTest, NamesAreDrawnLiterallyAndATitleOutsideTheCatalogueIsTheDefaultOfTheWins) {
    UserData& rival = ZedovNetwork::Instance()->rivalData;
    Open(0);
    EXPECT_EQ(result->playerNameText[0]->PlainText(), "じぶん");
    EXPECT_EQ(result->achieveNameText[0]->PlainText(), OnlineUserData::ComposeTitle(1, 2, 3, 0));

    // Each case damages one of the three parts: a first word just past the catalogue's end, a
    // negative second word, and a link outside its range.
    const struct {
        int achieve1, achieve2, link;
    } damaged[] = {{OnlineUserData::ACHIVE_COUNT, 2, 3}, {1, -1, 3}, {1, 2, 17}};
    for (const auto& d : damaged) {
        result->node.Destroy();
        Step();
        rival.achieve1 = d.achieve1;
        rival.achieve2 = d.achieve2;
        rival.achieveLink = d.link;
        rival.battleWin = 40;
        // Repeats the steps of the fixture's Open by hand, because that would set the rival's
        // plain name and open the layer before the odd one could be stored.
        GameSaveData::SetNetworkResult(1);
        Instantiate("OnlineResult", SceneManager::Instance()->GetSceneObject(SceneType::TITLE));
        result = FindByType<OnlineResultManager>();
        // Markup and a character that no font has are shown as they stand, without a fault.
        ZedovNetwork::Instance()->rivalData.userName = "<color=#FF0000>赤</color><size=90>\U0001F3F8";
        result->Open();
        EXPECT_EQ(result->playerNameText[1]->PlainText(), "<color=#FF0000>赤</color><size=90>\U0001F3F8");
        // One bad part is enough to replace the whole title with the single word that 40 wins
        // earn.
        EXPECT_EQ(result->achieveNameText[1]->PlainText(),
                  OnlineUserData::AchiveList[OnlineUserData::CheckDefaultAchieveWinNum(40)].word);
    }
    // Keeps the layer with the odd name running through its animations, so that a fault in drawing
    // it would surface.
    StepSeconds(2);
}

TEST_F(OnlineResultManagerTest, TheBackKeyLeavesAtOnceButTheButtonsOnlyWhileTheLayerIsOnTop) {
    Open(0);
    // Another layer above it: the buttons do nothing.
    const auto cover = result->node.AddChild("Cover").Add<OnlineResultManager>();
    EXPECT_FALSE(result->IsActive());
    result->ClickCloseButton();
    result->ClickTwitterButton();
    result->ClickLineButton();
    Step();
    // No change of scene has been asked for: the title is still the next scene.
    EXPECT_TRUE(SceneManager::Instance()->CheckNextScene(SceneType::TITLE));
    EXPECT_FALSE(AudioManager::Instance()->IsSePlaying(Se::BUTTON_COMMON));
    // With the cover closed in the manager and then destroyed, the result is the top layer again.
    SceneManager::Instance()->CloseComplete();
    cover->node.Destroy();

    EXPECT_TRUE(result->IsActive());
    StepSeconds(0.3f);  // in the middle of the heading's pop
    Play("back\nuntil scene ONLINE_BATTLE");
}

// The match under the layer keeps its banner, which would hide a caption that hangs into its strip.
TEST_F(OnlineResultManagerTest, EveryButtonWithItsCaptionStandsAboveTheBannersStrip) {
    Open(0);
    // Lets the entrance animations finish, so the positions measured are the final ones.
    StepSeconds(2.5f);
    const float centreY = result->node.Position().y;
    const auto buttons = result->node.GetAllInChildren<UiButtonController>();
    // Without this count the loop would pass even if no button were found.
    ASSERT_EQ(buttons.size(), 3u);
    for (const Ref<UiButtonController>& button : buttons) {
        for (const Ref<Text>& caption : button->node.GetAllInChildren<Text>()) {
            // The caption's lower edge is measured from the layer's centre, which is how the
            // banner's edge is given; below the centre both are negative.
            const float bottom = caption->node.ToWorld(caption->LocalBounds().Min()).y - centreY;
            EXPECT_GT(bottom, -adspace::BANNER_INNER_EDGE) << caption->GetText();
        }
    }
}

TEST_F(OnlineResultManagerTest, TheCloseButtonLeadsToTheOnlineScene) {
    Open(1);
    // Unlike the back key, the button is tapped only once the entrance is over.
    StepSeconds(2.5f);
    Play("tap ClickCloseButton\nuntil scene ONLINE_BATTLE");
}

}  // namespace
}  // namespace brisken
