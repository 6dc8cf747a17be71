#pragma once

#include <array>

#include "frame/BehaviourBase.h"

namespace brisken {

class Sprite;
class Text;

// The players' speech balloons.
class Balloon : public BehaviourBase {
public:
    enum class Scene { POINT_GET, POINT_LOSS, MISS_RECEIVE, WIN, LOSE };
    enum Type { FRONT_PLAYER, BACK_PLAYER_SINGLE, BACK_PLAYER_MULTI, TYPE_NUM };

    // A balloon is this wide, and this much more for each character.
    static constexpr float TEXT_BASE_SIZE = 72;
    static constexpr float TEXT_OFFSET = 38;

    std::array<Node, TYPE_NUM> arrayRootBalloon;
    std::array<Ref<Sprite>, TYPE_NUM> arraySpBalloon;
    std::array<Ref<Text>, TYPE_NUM> arrayText;

    void Init();
    // That racket's player says a random line that suits the scene.
    void Show(int focusPlayer, Scene scene);

private:
    Routine BalloonMove(int idx);
};

}  // namespace brisken
