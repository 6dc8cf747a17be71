/*
 * Checks the overlay of a rival battle without a battle, by placing it over the title scene and
 * calling its methods directly. The name plates take their texts from Prefs, so a test stores
 * names and titles before SetActivePlayerName. The plates, the round cut-in and the speech bubbles
 * are animated, so their tests step a set time and then read positions, scales or opacity. The
 * round cut-in also counts its calls, which makes their order matter.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Templates.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "frame/widgets/UiSpriteController.h"
#include "menus/MenuTest.h"
#include "online/screens/OnlineBattlePrefs.h"
#include "online/screens/OnlineUIManager.h"

namespace brisken {
namespace {

// The overlay over the title, as a rival battle would carry it.
class OnlineUIManagerTest : public MenuTest {
protected:
    // The overlay is made as a child of the title's scene object, and the step after it lets the
    // new objects run one frame before a test uses them.
    void SetUp() override {
        MenuTest::SetUp();
        Instantiate("OnlineOverlay", SceneManager::Instance()->GetSceneObject(SceneType::TITLE));
        overlay = FindByType<OnlineUIManager>();
        ASSERT_TRUE(overlay);
        Step();
    }

    // Finds a part of the round cut-in by name, for parts that are read here through the node
    // tree.
    Node Round(std::string_view name) const { return overlay->roundCutInObj.FindChild(name); }
    float BubbleAlpha(int player) const { return overlay->wordSprite[player].Get<Sprite>()->color.a; }

    Ref<OnlineUIManager> overlay;
};

TEST_F(OnlineUIManagerTest, ThePlatesSlideToThePlaceThatTheWiderTextsLengthGives) {
    // Each character of the wider text moves a plate by a seventh of its way to the centre: three
    // characters put the rival's at 260 - 111.4 = 148.6 and the player's at -250 + 107.1 = -142.9.
    // Eight would give -37.1 and 35.7, so the plates stop at 0 and -20. Seven bring the rival's to
    // exactly 0, while the player's would also reach 0 and so stops at -20.
    const struct {
        const char *rivalName, *rivalTitle, *myName, *myTitle;
        float rivalX, myX;
    } cases[] = {
        // Three characters beside three: the name is drawn wider.
        {"あいて", "達人だ", "じぶん", "達人だ", 260 - 3 * 260 / 7.f, -250 + 3 * 250 / 7.f},
        // Eight characters go past the centre line, and stop at it.
        {"あいうえおかきく", "王", "あいうえおかきく", "王", 0, -20},
        // One character counts as none.
        {"あ", "", "あ", "", 260, -250},
        {"", "", "", "", 260, -250},
        // Twelve characters of title, wider than a short name, bring both plates to the centre.
        {"あ", "あいうえおかきくけこさし", "あ", "あいうえおかきくけこさし", 0, -20},
        {"あいうえおかき", "あ", "あいうえおかき", "あ", 0, -20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rivalName + std::string("/") + c.rivalTitle);
        // The four texts must be stored before the plates are shown, because showing them is what
        // reads the texts.
        Prefs::SetString(OnlineBattlePrefs::RIVAL_NAME, c.rivalName);
        Prefs::SetString(OnlineBattlePrefs::RIVAL_ACHIEVE, c.rivalTitle);
        Prefs::SetString(OnlineBattlePrefs::MY_NAME, c.myName);
        Prefs::SetString(OnlineBattlePrefs::MY_ACHIEVE, c.myTitle);
        overlay->SetActivePlayerName(true);
        // The slide must have ended by now, as the final places are compared to within 0.01.
        StepSeconds(1.6f);
        EXPECT_NEAR(overlay->enemyNameObj.LocalPosition().x, c.rivalX, 0.01f);
        EXPECT_NEAR(overlay->myNameObj.LocalPosition().x, c.myX, 0.01f);
        EXPECT_TRUE(overlay->enemyNameObj.IsActive());
    }
    overlay->SetActivePlayerName(false);
    EXPECT_FALSE(overlay->enemyNameObj.IsActive());
    EXPECT_FALSE(overlay->myNameObj.IsActive());
}

TEST_F(OnlineUIManagerTest, TheNarrowerTextIsCentredOnTheWiderAndNamesAreDrawnLiterally) {
    Prefs::SetString(OnlineBattlePrefs::RIVAL_NAME, "<color=#FF0000>x");
    Prefs::SetString(OnlineBattlePrefs::RIVAL_ACHIEVE, "王");
    Prefs::SetString(OnlineBattlePrefs::MY_NAME, "め");
    Prefs::SetString(OnlineBattlePrefs::MY_ACHIEVE, "<size=90>長い長い称号です");
    overlay->SetActivePlayerName(true);
    StepSeconds(1.6f);
    EXPECT_EQ(overlay->enemyNameText->PlainText(), "<color=#FF0000>x");
    EXPECT_EQ(overlay->myAchieveNameText->PlainText(), "<size=90>長い長い称号です");

    // The centre of the drawn text is taken in world space, because the two texts are different
    // nodes with their own places and scales.
    const auto centreX = [](const Ref<Text>& text) { return text->node.ToWorld(text->LocalBounds().center).x; };
    EXPECT_NEAR(centreX(overlay->enemyAchieveNameText), centreX(overlay->enemyNameText), 0.01f);
    EXPECT_NEAR(centreX(overlay->myNameText), centreX(overlay->myAchieveNameText), 0.01f);
    // A 16-character title shrinks to stay on the screen's left half.
    const Ref<Text> title = overlay->myAchieveNameText;
    // Measured from the overlay's own centre, so the result doesn't depend on where the overlay
    // stands in the world.
    const float left = title->node.ToWorld(title->LocalBounds().Min()).x - overlay->node.Position().x;
    EXPECT_LT(left, 0);
    EXPECT_GE(left, -375);
}

TEST_F(OnlineUIManagerTest, TheDrawnWidthFollowsTheTextAndItsWorldScale) {
    const Ref<Text> name = overlay->enemyNameObj.FindChild("RivalName").Get<Text>();
    name->SetLiteral("あいう");
    const float width = OnlineUIManager::GetTextMeshWidth(name);
    EXPECT_GT(width, 0);
    name->SetLiteral("あいうあいう");
    EXPECT_NEAR(OnlineUIManager::GetTextMeshWidth(name), 2 * width, 0.5f);
    // The parent is scaled, not the text: six characters at half scale are as wide as three at
    // full scale.
    overlay->enemyNameObj.SetLocalScale({0.5f, 1, 1});
    EXPECT_NEAR(OnlineUIManager::GetTextMeshWidth(name), width, 0.5f);
}

TEST_F(OnlineUIManagerTest, TheRoundCutInSkipsTheFirstRoundShowsTheSecondThenTheFinalForGood) {
    // The true argument marks the first round, for which the frame stays closed at height 0.
    overlay->ShowRoundCutIn(true);
    StepSeconds(0.5f);
    EXPECT_EQ(Round("RoundFrame").LocalScale().y, 0);

    overlay->ShowRoundCutIn(false);
    EXPECT_EQ(overlay->roundValueSprite->TextureName(), "round_2");
    EXPECT_TRUE(Round("RoundValue").IsActiveSelf());
    EXPECT_TRUE(Round("RoundText").IsActiveSelf());
    EXPECT_FALSE(Round("RoundFinal").IsActiveSelf());
    EXPECT_FALSE(overlay->finalRoundObj.IsActiveSelf());
    // Half a second after the call the frame is fully open, and after one and a half it has closed
    // again.
    StepSeconds(0.5f);
    EXPECT_NEAR(Round("RoundFrame").LocalScale().y, 1, 1e-4f);
    StepSeconds(1);
    EXPECT_NEAR(Round("RoundFrame").LocalScale().y, 0, 1e-4f);

    // The second pass calls once more after the final round: the count stays at 3 and the final
    // picture is shown again.
    for (int call = 0; call < 2; ++call) {
        overlay->ShowRoundCutIn(false);
        EXPECT_EQ(overlay->roundCount, 3);
        EXPECT_FALSE(Round("RoundValue").IsActiveSelf());
        EXPECT_FALSE(Round("RoundText").IsActiveSelf());
        EXPECT_TRUE(Round("RoundFinal").IsActiveSelf());
        EXPECT_TRUE(overlay->finalRoundObj.IsActiveSelf());
        StepSeconds(0.5f);
        EXPECT_NEAR(Round("RoundFrame").LocalScale().y, 1, 1e-4f);
        StepSeconds(1.2f);
    }
}

TEST_F(OnlineUIManagerTest, ABubbleStaysASecondFadesInAFifthAndRestartsWhenShownAgain) {
    overlay->ShowWord(0);
    const Ref<Text> word = overlay->wordSprite[0].GetInChildren<Text>();
    // Any phrase of the table is accepted, so the test doesn't depend on which one the bubble
    // picks.
    EXPECT_TRUE(std::ranges::any_of(OnlineUIManager::WordData,
                                    [&](const auto& data) { return data.word_jp == word->GetText(); }));
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(BubbleAlpha(0), 1);
    // Without the restart, the bubble would be gone 1.6 seconds after the first call. Counted from
    // this one, 0.8 is still opaque, 1.1 is within the fade and 1.3 is past its end at 1.2.
    overlay->ShowWord(0);  // the timer starts again
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(BubbleAlpha(0), 1);
    StepSeconds(0.3f);
    EXPECT_LT(BubbleAlpha(0), 1);
    EXPECT_LT(word->style.color.a, 1);
    StepSeconds(0.2f);
    EXPECT_FALSE(overlay->wordSprite[0].IsActive());
    EXPECT_FALSE(overlay->wordFlg[0]);

    overlay->ShowWord(1);
    overlay->ShowWord(0);
    overlay->ShowWord(2);  // no such bubble
    Step();
    // Both bubbles are up and far from their end, so only this call can have hidden them.
    overlay->HideWord();
    EXPECT_FALSE(overlay->wordSprite[0].IsActive());
    EXPECT_FALSE(overlay->wordSprite[1].IsActive());
}

TEST_F(OnlineUIManagerTest, TheTurnCutInShowsThePlayersPictureAtTheGivenOpacity) {
    for (int player : {0, 1}) {
        overlay->SetActiveTurnCutIn(true, player);
        EXPECT_TRUE(overlay->turnCutInObj.IsActive());
        EXPECT_EQ(overlay->turnCutInSprite->TextureName(), fmt::format("turn_cutin_{}", player));
    }
    overlay->SetTurnCutInAlpha(0.25f);
    EXPECT_FLOAT_EQ(overlay->turnCutInSprite->ColorA(), 0.25f);
    overlay->SetActiveTurnCutIn(false, 0);
    EXPECT_FALSE(overlay->turnCutInObj.IsActive());
}

}  // namespace
}  // namespace brisken
