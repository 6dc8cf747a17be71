#pragma once

#include <array>
#include <string>

#include "frame/SingletonCustom.h"
#include "practice/tutorial/TutorialPhase.h"
#include "rally/field/CourtBoxes.h"
#include "rally/field/ServeHighlights.h"

namespace brisken {

class Animator;
class Camera;
class DeskScript;
class LandingMark;
class Sprite;
class Text;
class TutorialBall;
class TutorialRacket;
class UiSlicedController;

// Runs the tutorial: the navigator's script, the practice phases between her lines, and the desk's camera.
// It sits on the field, which is the camera rig's parent. Positions are in the world; sides are racket numbers.
class TutorialManager : public SingletonCustom<TutorialManager> {
public:
    static constexpr int MAIN_PLAYER_RACKET_NO = 0;
    static constexpr int CPU_RACKET_NO = 1;  // the feeder
    // The demonstration's two clips.
    static constexpr const char* TOUCH_CLIP = "Touch";
    static constexpr const char* SLIDE_CLIP = "Slide";

    // The desk.
    Ref<DeskScript> deskScript;
    Ref<TutorialBall> ball;
    std::array<Ref<TutorialRacket>, 2> arrayRacket;
    Node rootEffect;
    Node surfaceAnchor, netTopAnchor, smashHeightBorder;
    ServeHighlights serveCourt;
    Ref<LandingMark> forecastDropPosMark;

    Node cameraAnchor;
    Ref<Camera> stageCamera;
    float CAMERA_MOVE_SPEED = 1;
    float CAMERA_MOVE_SPEED_CORR = 2;
    float CAMERA_ROT_SPEED_CORR = 4;

    // The talk.
    Node tutorialAnchor;       // where the navigator stands
    Node tutorialTouchBloack;  // keeps the racket from being gripped before the first phase
    Node tutorialFade;         // shown while she talks; it carries the tap for the next line
    Node skipButton;
    Ref<Animator> animator;  // the demonstration
    Ref<Sprite> spCursor;
    Ref<UiSlicedController> themeDescBack;  // starts hidden above the screen, and shows at local height 0
    Ref<Text> themeDescText;
    float themeMoveTime = 1.25f;

    void Init();
    void ClickTutorial();
    void ClickSkipButton();
    // The waiting phase has been achieved.
    void CallNextTutorial();
    void AchievedNowTutorial();
    // Gives the time that it takes.
    float HideThemeDesc();
    // A negative time stands for themeMoveTime.
    void ShowThemeDesc(std::string theme, float delay, float time = -1);

    void SetServe(bool oneMore);
    void SetReceive(bool oneMore);
    void BallToss();
    void ChangeServeCourtColor();
    void StopChengeServeCourtColor();
    void ShowForecastDropPosMark(bool show);

    // A line counts as in up to 0.45 × size beyond it. A negative size stands for the shuttle's.
    bool CheckInCourt(Vec3 pos, int dNo, float size = -1) const;
    bool CheckNetPlay(Vec3 pos, int racketNo) const;
    bool CheckInDesk(Vec3 pos) const;

    void UpdateCameraPos(bool isPromptly);
    void UpdateCameraRot(bool isPromptly);
    void MoveRightReceivePos();

    // The phase that waits to be achieved.
    TutorialPhase Phase() const { return phase; }
    bool IsWaitBasicMove() const { return phase == TutorialPhase::BASIC_MOVE; }
    bool IsWaitServe() const { return phase == TutorialPhase::SERVE; }
    bool IsWaitNormal() const { return phase == TutorialPhase::NORMAL; }
    bool IsWaitSmash() const { return phase == TutorialPhase::SMASH; }
    bool IsWaitDrop() const { return phase == TutorialPhase::DROP; }
    bool IsWaitHighClear() const { return phase == TutorialPhase::HIGH_CLEAR; }
    bool IsWaitShot() const { return phase >= TutorialPhase::NORMAL; }
    bool IsTutorialTalk() const { return tutorialFade.IsActiveSelf(); }

    Ref<TutorialRacket> ServeRacket() const { return arrayRacket[serveRacketNo]; }
    Ref<TutorialRacket> ReceiverRacket() const { return arrayRacket[1 - serveRacketNo]; }
    const CourtBoxes& CourtSize() const;
    const CourtBoxes& ServiceCourtSize() const;
    Vec3 SurfacePos() const { return surfaceAnchor.Position(); }
    Vec3 SurfaceLocalPos() const { return surfaceAnchor.LocalPosition(); }
    Vec3 NetTopPos() const { return netTopAnchor.Position(); }

    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void InitDesk();
    void OpenTalk();
    void HideTalk();
    void StartPhase(TutorialPhase next);
    void StartFeeding(TutorialPhase shot);
    void Leave();
    Routine BringInTheme(std::string theme, float delay, float time);

    void StartAttempt(int serverNo, bool oneMore);
    void SendRacketsHome();

    void FollowRally();
    void FollowServe(bool isPromptly);
    float CameraMoveRate() const;
    float CameraTurnRate() const;
    void ClampCameraPos();
    void ClampCameraPitch();

    int tutorialIdx = 0;
    TutorialPhase phase = TutorialPhase::NONE;
    float themeLocalYDef = 0;

    int serveRacketNo = MAIN_PLAYER_RACKET_NO;
    Ref<TutorialRacket> receivedRacket;  // the one that struck last

    Vec3 cameraLocalPosDef;
    Vec3 cameraLocalRotDef;  // Euler angles
    float cameraRacketDistance = 0;
};

}  // namespace brisken
