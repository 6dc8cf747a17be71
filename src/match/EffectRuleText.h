#pragma once

#include <array>
#include <string_view>

#include "frame/BehaviourBase.h"

namespace brisken {

class Animator;
class Text;

// The umpire's call. It removes itself and then lets the rally go on through the close method.
class EffectRuleText : public BehaviourBase {
public:
    using CloseMethod = Action;
    enum class Type { NET, OUT, DEUCE, MATCH_POINT, SERVE_MISS, FAULT, DOUBLE_FAULT, LET };
    static constexpr int TYPE_NUM = 8;

    std::array<Ref<Animator>, TYPE_NUM> arrayAnim;
    std::array<Node, TYPE_NUM> arrayObjSprite;
    Ref<Text> textOut;

    void Show(Type type, CloseMethod method = {});
    void SetOutText(std::string_view text);

private:
    void Close();

    CloseMethod closeMethod;
};

}  // namespace brisken
