/*
 * Declares the title component, which joins the menu's buttons, the opening animation, the
 * once-a-run startup and the developer dialogs in one object. OnStart begins the login bonus,
 * whose two callbacks raise flags that the opening routine waits for. OnEnable repeats at each
 * return to the title and uses another set of flags to tell the first showing from later ones.
 */
#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "frame/LayerClose.h"

namespace brisken {

class OptionButton;
class Sprite;
class Text;
class UiButtonController;
class UiSpriteController;

// The first screen, and the hub to which every mode returns. It is made once and lives for the whole run.
class Scene_Title : public Component {
public:
    // This key and the next two mark a gift as paid. Renaming one would make PayOnce see it as
    // unpaid and give the points again.
    static constexpr char PREF_YOYAKU_POINT_PRESENT[] = "PREF_YOYAKU_POINT_PRESENT";
    static constexpr char PREF_YARVIK_RELEASE[] = "PREF_YARVIK_RELEASE";
    static constexpr char PREF_2019_NEW_YEAR[] = "PREF_2019_NEW_YEAR";
    // Holds the place in a cycle from 0 to 4 that moves on at each showing. The mark on the series
    // button appears at 0.
    static constexpr char TORMUND_CHECK_CNT[] = "TORMUND_CHECK_CNT";
    static constexpr int YOYAKU_POINT_ANDROID = 2000, YOYAKU_POINT_IOS = 2000;
    static constexpr int YARVIK_RELEASE_POINT = 2000, NEW_YEAR_POINT = 5000;
    static constexpr char YARVIK_RELEASE_DIALOG[] = "YarvikReleaseDialog", NEW_YEAR_DIALOG[] = "2019NewYearDialog";

    Ref<OptionButton> option;
    Ref<Text> textHighestArea, textHavePoint;
    std::vector<Node> animButton;  // they pop in in this order
    Node charaAnchor;              // its scale is the navigator's
    // The logo flies to logoMovePos's local position, so the two need the same parent for it to
    // land on the marker.
    Node logoObj, logoMovePos;
    Node tormundButton;  // the series button
    Ref<UiSpriteController> tormundCheck;
    Ref<Sprite> miniGameIcon, gachaIcon;
    Ref<UiButtonController> recommendAppIcon;
    Ref<UiSpriteController> recommendAppText;

    bool IsActive();
    bool IsLoginBonusFinished() const { return isfinishLoginBonusDialog; }
    void OpenLayer();
    void LayerEnd(LayerCloseType closeType);
    void QuitGame();

    void ClickSingleButton();
    void ClickMultiButton();
    void ClickChallengeButton();
    void ClickEventButton();
    void ClickGachaButton();
    void ClickPleasureBtn();
    void ClickRankingBtn();
    void ClickHelpButton();
    void ClickTormundButton();
    void ClickRecommendAppButton();
    void ClickTwitter();
    void ClickLINE();

    void CallBackRoginBonusOpen();
    void CallBackRoginBonusClose();
    void ShowYarvikReleaseDialog();
    void Show2019NewYear();
    // True while the server's clock has not reached that moment.
    static bool CheckShowPeriod(DateTime end);
    static bool MiniGameCheckTime();
    static DateTime MiniGameGetSaveTime();

    // For the scene's animations to call.
    void DelaySePlayBall();
    // The body is empty, so an animation can call this and nothing plays. The same goes for the
    // next method.
    void DelaySePlayTitleCall() {}
    void DelaySePlayTitleCar() {}

    // Developer buttons.
    void ClickDebugTutorial();
    void AddPoint();
    void ClickDebugOnOff();
    void YesDialogTest();

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Init();
    void ShowHavePoint();
    void StartMode(Action action);
    void ClickSingle();
    void ClickMulti();
    void ClickChallenge();
    void ClickEvent();
    void ClickGacha();
    void ClickPleasure();
    void ResumeSuspended();
    void AskToDiscardSuspended();
    void DiscardSuspended();

    void StartLoginBonus();
    void UpdateRecommendApp();
    void ShowStartAd();
    void ShowGiftDialog(const char* name);

    void TitleAnimation();
    Routine PlayOpening();
    void PlayButtonAnim();
    void ShowChara(int no, bool isFade, float fadeTime);
    void ShakeTormundButton();
    void TormundButtonShakeEnd();
    void ShowTormundCheck();
    Routine LinesObjScalingRoutine(float delay);

    void TopShow();
    void BottomShow();
    void LongTextTest();
    void ContinueTest();
    void ReSizeTest();
    void ShowPosHW();
    void NoDialogTest();

    // Holds back the full-screen ad at the first OnEnable, which clears it.
    bool isImmediatelyStartup = true;
    // Stays true for the whole first showing. OnEnable clears it only when init is already set, so
    // init must be set after that test.
    bool isFirstShow = true;
    bool init = false;
    // Lets the buttons and logo start behind the open calendar. The title call waits for
    // isfinishLoginBonusDialog instead, which is raised at the bonus's end and is not lowered
    // again.
    bool isopenLoginBonusDialog = false;
    bool isfinishLoginBonusDialog = false;
};

}  // namespace brisken
