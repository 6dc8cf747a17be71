#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"

namespace brisken {

class Text;
class UiSpriteController;

// What a rival battle may show over the match: the two plates of name and title, which slide in to a place that their
// texts' length decides, a greeting bubble for each player, a turn cut-in, and the cut-ins of the second and the
// final round. Nothing calls it yet. Names and titles are drawn literally.
class OnlineUIManager : public Component {
public:
    struct WORD_DATA {
        std::string_view word_jp, word_en;
    };

    static constexpr float WORD_INTERVAL_TIME = 1.0f;  // seconds a bubble stays whole
    static constexpr float WORD_ALPHA_SPEED = 5.0f;    // opacity lost a second as it fades
    static constexpr std::array<WORD_DATA, 14> WordData{{
        {"よろしく！", "Hi"},
        {"勝負！", "Hi"},
        {"ハロー！", "Hi"},
        {"わくわく", "Hi"},
        {"おはよう！", "Hi"},
        {"勝負だぁ！", "Hi"},
        {"おはー！", "Hi"},
        {"(^v^)/", "Hi"},
        {"こんにちは！", "Hello!"},
        {"負けないぞ！", "Hello!"},
        {"お手柔らかに！", "Hello!"},
        {"勝てるかな？", "Hello!"},
        {"絶対勝つ！", "Hello!"},
        {"連戦連勝中！", "Hello!"},
    }};

    Node turnCutInObj;  // its child "CutIn" carries the sprite
    Node enemyNameObj, myNameObj;
    Node wordObj;  // the bubbles "WordBubble_0" and "WordBubble_1"
    Node roundCutInObj;
    Node finalRoundObj;
    Ref<UiSpriteController> turnCutInSprite;
    std::array<Node, 2> wordSprite;
    std::array<bool, 2> wordFlg{};
    std::array<float, 2> wordIntervalTime{};
    std::array<float, 2> wordAlpha{};
    Ref<UiSpriteController> roundFrameSprite, roundValueSprite, roundTextSprite, roundFinalSprite;
    int roundCount = 1;  // the round whose cut-in comes next
    Ref<Text> enemyNameText, enemyAchieveNameText, myNameText, myAchieveNameText;

    void SetActivePlayerName(bool _value);
    void SetActiveTurnCutIn(bool _value, int _playerNo);
    void SetTurnCutInAlpha(float _alpha);
    void ShowWord(int _playerNo);
    void HideWord();
    // `_startFlg` is not used.
    void ShowRoundCutIn(bool _startFlg);
    // In world units.
    static float GetTextMeshWidth(Ref<Text> mesh);

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace brisken
