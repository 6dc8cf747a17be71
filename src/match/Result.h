#pragma once

#include <array>

#include "data/GameSaveData.h"
#include "frame/BehaviourBase.h"
#include "frame/SceneManager.h"

namespace brisken {

class GameSetBoard;
class ObjectStress;
class Sprite;
class Text;

// The end of a match. Showing it is what saves the outcome and pays for a run; the animations only display.
class Result : public BehaviourBase {
public:
    using Digits = std::array<Ref<Sprite>, 3>;  // the most significant first

    std::array<Node, 2> arrayRoot;  // the single-player run; every other mode

    Node captionTitle, captionCurrentArea;
    Node rootSingleCurrentAreaNum, rootSingleCurrentSpriteRoot, rootSingleRecordAreaNum;
    Digits arraySingleCurrentSpAreaNum, arraySingleRecordSpAreaNum;
    Ref<Text> textGetPoint;
    Ref<Sprite> spNewRecordMark;
    Node objRecordEffectRoot;
    std::vector<Node> arrayAnimButton;  // in the order in which they pop in
    Ref<Sprite> pointGetButton;
    Ref<ObjectStress> pointGetButtonExpand;

    Node backFade;
    Ref<Sprite> multiPlayerNoText, multiResultText;
    Node multiEffectAnchor;
    Ref<GameSetBoard> setBoard;
    Node multiBtnAnchor, returnBtn;

    void Init();
    void Show();
    bool IsShow() const;

    void ClickTitleBtn();
    void ClickRetryBtn();
    void ClickGameSeleBtn();
    void ClickRacketSeleBtn();
    void ClickReturnBtn();
    void ClickTwitter();
    void ClickLINE();
    void ClickPoingGet();

    void PlayVideoAd();
    void CompleteVideoAd(bool success);

    void OnCreate() override;

private:
    struct Run {
        int area, bestArea;
        bool isNewRecord;
        int points;
    };

    void OpenLayer();
    void LayerEnd(LayerCloseType) {}  // only the buttons lead out
    bool IsActive();
    void NextScene(SceneType type);

    static Run SaveRun();
    void SetSingleResult();
    void PopButtonsIn();
    Routine RevealRun(Run run);

    void SetMultiResult(GameSaveData::MainGameMode mode);
    static void SaveMatch(GameSaveData::MainGameMode mode, bool playerWon);

    Vec3 multiResultTextLocalPos, multiEffectAnchorLocalPosDef;
};

}  // namespace brisken
