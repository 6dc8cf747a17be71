#pragma once

#include <array>

#include "frame/SingletonCustom.h"

namespace brisken {

class Balloon;
class ControlHintManager;
class GameSetBoard;
class Result;
class ScoreBoard;
class ScoreBoardMulti;
class ScoreDisplay;
class Text;
class TransFade;

// The match's HUD, and the rally's door to everything that is shown around it.
class LayoutManager : public SingletonCustom<LayoutManager> {
public:
    using FadeMethod = Action;

    static constexpr float UI_MOVE_DISTANCE = 200;
    static constexpr float UI_MOVE_TIME = 0.5f;

    std::array<Node, 4> arrayLayoutRoot;    // by mode
    std::array<Node, 2> multiLayoutAnchor;  // two people; a person against the CPU
    Node loseText;
    Node rootNetworkMove, rootTournamentMove;
    Ref<ScoreBoard> scoreBoard, scoreBoardMultiCpuBattle, scoreBoardNetwork, scoreBoardTournament;
    Ref<ScoreBoardMulti> scoreBoardMulti;
    Ref<ScoreDisplay> scoreDisplay;
    Ref<Balloon> balloon;
    Ref<Text> opponentNickname, opponentPlayerName;
    Ref<Text> opponentNicknameTournament, opponentPlayerNameTournament;
    std::array<Node, 3> startGameSprite;  // by game
    Node gameStart, gamePoint, matchPoint, finishGame;
    Ref<TransFade> transFade;
    Node rootEffect;
    Ref<GameSetBoard> gameSetBoardSingle;
    std::vector<Ref<GameSetBoard>> gameSetBoardMulti;
    Ref<ControlHintManager> controlHintManager;

    void Init();
    void SetLayout();
    void RefreshScore();

    // At the layout's centre on Layer::Ui, so a 3D effect put here sets its own layer. Emptied on every entry.
    Node RootEffect() const { return rootEffect; }
    void DeleteEffect();

    // Scores for that racket and runs everything up to MainGameManager::OnEndScoreDisplay.
    void AddPoint(int racketNo);
    // Whether a side holds game point.
    bool IsFinishGame();
    int SetPointPlayerNo() const { return setPointPlayerNo; }  // that side, or -1
    void ShowGetGameOrSetEffect(int racketNo, int getType);

    // The banners. The first two hold the serve while they show.
    Routine AnimGameStart(int setGame);
    Routine AnimSetPoint();
    Routine AnimFinishGame();
    void ShowGameStart(int setGame);
    void ShowSetPoint();
    void ShowFinishGame();
    void ShowLoseSingleMode();

    void MissShotBalloon(int racketNo);
    void ShowCharacter(bool win);
    void ShowTossHint();
    void StopTossHint();
    void ShowResult();
    bool IsShowResult() const;

    void TransFadeIn(FadeMethod method, float time);
    void TransFadeOut(FadeMethod method, float time);

    void ClickPause();
    void ClickCapture();
    void ClickTitle();
    void ClickRetry();
    void ClickTwitter();
    void ClickLINE();
    void ClickNetworkClose();
    void ClickTournamentClose();

private:
    void SetMultiLayout();
    void SetNetworkLayout();
    void SetTournamentLayout();
    void SlideIn(Node namePlate, Node board, Vec3 localPosDef);
    void RefreshBoard(bool pointOnly);

    void ShowRivalPlate();
    void HideRivalPlate();
    void FadeOutMoveUi(Node obj, Vec3 localPosDef);
    void FadeInMoveUi(Node obj, Vec3 localPosDef);
    void EndGame(int racketNo);

    Ref<Result> result;
    FadeMethod fadeMethod;
    Vec3 scoreBoardTournamentLocalPosDef, scoreBoardNetworkLocalPosDef;
    bool isPlaySetPoint = false;  // game point has been called aloud in this game
    int setPointPlayerNo = -1;
};

}  // namespace brisken
