#pragma once

#include <array>
#include <vector>

#include "data/GameSaveData.h"
#include "engine/core/Math.h"
#include "frame/LayerClose.h"
#include "frame/StateBaseClass.h"

namespace brisken {

class GachaCapsule;
class GachaManager;
class GachaResult;
class GachaTitle;
class GachaFade;

// The root of the gacha's slot: its phase, the fade in front of every draw, the draw itself, the skip button, the
// screenshot and the back key. The buttons that start a draw take its price first.
class Scene_Gacha : public StateBaseClass {
public:
    enum class STATE_TYPE { TITLE, GAME, RESULT, RETRY_WAIT };

    static constexpr int OVERLAP_RACKET_NUM = 10;  // owned pool rackets below which owned ones are not drawn
    static constexpr int PLAY_POINT = 500;
    static constexpr int PLAY_POINT_FIVE = 2200;
    static constexpr int FIVE = 5;

    Ref<GachaFade> fade;
    bool isCanReturn = true;
    bool isFive = false;
    Ref<GachaTitle> title;
    Ref<GachaResult> result;
    Node skipBtn;
    bool isEnableSkipBtn = false;
    float skipBtnMovePos = 150;

    // What the latest draw gave; after a five-draw the single fields hold the fifth racket.
    int GetRacketDataNum = 0;
    std::array<int, FIVE> GetRacketDataNumFive{};
    GameSaveData::RACKET_COLOR_TYPE GetRacketDataColor = GameSaveData::RACKET_COLOR_TYPE::COLOR_0;
    std::array<GameSaveData::RACKET_COLOR_TYPE, FIVE> GetRacketDataColorFive{};
    bool rareBall = false;

    std::vector<Node> invisibleScreenShotObj;  // hidden while a screenshot is taken
    Ref<GachaManager> gachaManager;
    std::vector<Ref<GachaCapsule>> capsuleTemplates;  // read only by the capsule list
    STATE_TYPE StateType = STATE_TYPE::TITLE;
    // From the camera press until its preview closes; the back key and the result's buttons are refused meanwhile.
    bool isScreenShotBusy = false;

    // Each entry to the slot: the back key is allowed, the show set up, and the start panel shown.
    void InitScene();
    void GameStart();
    void ToTitle() { GameStart(); }
    void ToGame();
    void ToGameFive();
    void ToRetry();
    void ToRetryFive();
    // Takes the price of one draw or of five and draws the prize in the same frame, so that one save holds both.
    // Refuses, taking nothing, while a draw runs, when the points do not reach the price or the pool is empty.
    // The start and retry buttons call it, then start the show with ToGame/ToRetry (or their five forms).
    bool PayAndDraw(bool five);
    bool IsCanClick() const { return StateType != STATE_TYPE::GAME; }
    // This scene's own close handler is the top of the layer stack.
    bool IsActive();
    Ref<GachaManager> GetManager() const { return gachaManager; }
    Node SkipBtn() const { return skipBtn; }

    void Shot(Vec3 shotVec);
    void HitCapsule(int num, int kind);
    void ShowSkipBtn(bool show);
    void ClickSkipBtn();
    void ScreenShot();
    void ScreenShotBeforeAfter(bool before);
    void CloseScreenShotDialog();
    void SlowMotion();
    void NohitCapsule();
    void LayerEnd(LayerCloseType closeType);
    void ReturnScene();

    // One draw step, saved at once; a five-draw is step 0 with isFive, which runs steps 1 to 4 itself.
    void SelectGetRacketData(bool _isFive, int _no);
    // Fewer than OVERLAP_RACKET_NUM pool rackets are owned in COLOR_0.
    static bool IsOverlapRedoCheck();
    void RareBallCheck();
    // The rackets that a draw can give, in ascending order: neither owned from the start nor a reward.
    static std::vector<int> GachaPool();

    static constexpr float FADE_TIME = 0.5f;
    static constexpr float FADE_HOLD = 0.2f;
    static constexpr float SHOW_RESULT_DELAY = 1.3f;
    static constexpr float SKIP_SLIDE_TIME = 0.5f;

protected:
    void Resume() override;

private:
    // The gacha is the scene now showing: a copy that a tool or test lays out elsewhere neither takes the layer
    // stack and the music nor runs the show.
    static bool IsLiveSlot();
    Routine StartDraw(bool isRetry);
    void BeginDraw(bool five, bool isRetry);
    Routine ShowResult();

    RoutineId showResultCor = RoutineId::None;  // the delayed showing of the result
    bool isScreenShotStarted = false;
    bool isDrawPaid = false;  // by PayAndDraw, for the draw that is about to start
};

}  // namespace brisken
