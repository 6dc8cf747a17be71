/*
 * Sounds and animates one call chosen by type, then, half a second after the animation's length is
 * up, destroys its node and runs the close method.
 */
#include "match/EffectRuleText.h"

#include "engine/effects/Animator.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"

namespace brisken {

void EffectRuleText::Show(Type type, CloseMethod method) {
    constexpr float LINGER_TIME = 0.5f;

    if (type != Type::DEUCE && type != Type::MATCH_POINT) AudioManager::Instance()->SePlay(Se::SHOT_BAD);
    // The point is added only on closing, but nobody may hit the shuttle meanwhile.
    if (type == Type::OUT) CAC::MGM()->OnPointEnter();

    closeMethod = std::move(method);
    // The enum value picks both the sprite and its animation, so the two arrays must be filled in
    // the order of Type.
    const int index = static_cast<int>(type);
    arrayObjSprite[index].SetActive(true);
    arrayAnim[index]->Play();
    WaitAfterExec(arrayAnim[index]->Length() + LINGER_TIME, {this, &EffectRuleText::Close});
}

void EffectRuleText::SetOutText(std::string_view text) {
    textOut->SetText(text);
}

void EffectRuleText::Close() {
    node.Destroy();
    closeMethod();
}

}  // namespace brisken
