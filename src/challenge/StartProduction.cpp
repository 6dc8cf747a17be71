/*
 * Starts every word at zero scale and pops it up by a delayed tween: with six nodes the last
 * begins at 0.25 s and ends at 0.75 s, before the hide call at 1 s, which disabling the component
 * cancels.
 */
#include "challenge/StartProduction.h"

#include "engine/tween/Tween.h"
#include "frame/AudioManager.h"

namespace brisken {

void StartProduction::OnStart() {
    for (int i = 0; i < std::ssize(text); ++i) {
        text[i].SetLocalScale({0, 0, 1});
        Tween::ScaleTo(text[i], {X = 1.f, Y = 1.f, TIME = POP_TIME, DELAY = static_cast<float>(i) * POP_STAGGER,
                                 EASE_TYPE = Ease::easeOutBack});
    }
    AudioManager::Instance()->SePlay(Se::CHALLENGE_START);
    CallAfter(SHOW_TIME, {this, &StartProduction::HideStartText});
}

void StartProduction::HideStartText() {
    for (const Node& word : text) word.SetActive(false);
}

// Left within its first second, the words stay as they are.
void StartProduction::OnDisable() {
    CancelCall({this, &StartProduction::HideStartText});
}

}  // namespace brisken
