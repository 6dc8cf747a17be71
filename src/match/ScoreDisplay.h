#pragma once

#include <array>

#include "frame/BehaviourBase.h"
#include "match/AreaCaption.h"

namespace brisken {

class Animator;
class ScoreSprite;

// The big score between points. It opens on the old score; its clip turns the card over.
class ScoreDisplay : public BehaviourBase {
public:
    using Points = std::array<Ref<ScoreSprite>, 2>;  // by racket number

    static constexpr float SHOW_TIME = 1.8f;
    // The clips: by the scorer's racket number, and for one person also by whether the new score has two digits.
    static constexpr const char* SINGLE_CLIPS[2][2] = {
        {"animScoreDisplaySinglePlayerPointDigit1", "animScoreDisplaySinglePlayerPointDigit10"},
        {"animScoreDisplaySingleCpuPointDigit1", "animScoreDisplaySingleCpuPointDigit10"}};
    static constexpr const char* MULTI_CLIPS[2] = {"animScoreDisplayMultiFrontPoint", "animScoreDisplayMultiBackPoint"};

    std::array<Node, 2> arrayRoot;  // for one person; for two
    Points arraySinglePoint;
    Points arrayMultiFrontPoint, arrayMultiBackPoint;  // as the near and the far player read them
    Node areaNumAnchor;
    AreaCaption areaCaption;
    Ref<Animator> animPoint;
    std::vector<Ref<Text>> arrayMatchText;
    Node charAnchor;

    void Init();
    void UpdateSprite();
    // Ends by handing back to the match controller.
    void Show(int scorer);
    void ShowCharacter(bool win);

    // The clips' events.
    void CallAnimUpdateSprite();
    void SetEffect();

private:
    void ShowSingle();
    void ShowMulti();
    Routine RunOverlay();
    std::vector<Points> PointsInUse() const;

    int racketNo = 0;
};

}  // namespace brisken
