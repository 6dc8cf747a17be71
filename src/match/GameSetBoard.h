#pragma once

#include <array>

#include "frame/BehaviourBase.h"

namespace brisken {

class Drawable;
class ScoreSprite;
class Sprite;
class Text;

// Shows who won each game of the match: for a moment after a game, or standing still in the pause and the result.
class GameSetBoard : public BehaviourBase {
public:
    enum GetType { SHOW_ONLY = 1, ADD_MARK = 2 };

    static constexpr float FADE_TIME = 0.25f;
    static constexpr float SET_FADE_ALPHA = 160.f / 255;

    Node showAnchor;
    Ref<Sprite> setFade;  // dims the slots that the match does not use
    float setFadeBaseWidth = 144.5f;
    std::vector<Ref<Sprite>> setMarkSingle, setMarkMulti;  // by game
    std::array<Ref<Sprite>, 2> playerNo;
    std::array<Ref<Text>, 2> userName;
    std::vector<Ref<ScoreSprite>> arrayResultPoint;
    Ref<Text> matchText;  // optional
    // Fading whitens these, so their colours have to be in their pictures.
    std::vector<Ref<Drawable>> fadeList;

    void Reset();
    void SettingGameAndSetData();
    void Show(bool show) { showAnchor.SetActive(show); }
    // Call it before the match controller has counted the game.
    void PlayProduction(int racketNo, int getType);

private:
    const std::vector<Ref<Sprite>>& MarksInUse() const;
    void ShowSides();
    Routine Play(int racketNo, bool addsMark);
    void AddSet(Ref<Sprite> mark, int racketNo);
    void Fade(bool fadesIn);
};

}  // namespace brisken
