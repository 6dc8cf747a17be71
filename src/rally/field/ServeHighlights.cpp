/*
 * Runs the looping fade on the highlights for a serve and clears it afterwards. The field manager
 * asks for the pulse every frame, so the start has to bear being repeated.
 */
#include "rally/field/ServeHighlights.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "rally/racket/Racket.h"

namespace brisken {

void PulseServeHighlights(const ServeHighlights& highlights, const Racket& server) {
    constexpr float SERVE_COURT_COLOR_ALPHA = 0.6f;
    constexpr float SERVE_COURT_CHANGE_COLOR_TIME = 1.5f;

    using enum Racket::ServePosType;
    const Racket::ServePosType side = server.GetServePosType();
    if (!server.IsServe() || (side != RIGHT && side != LEFT)) return;

    for (size_t i = side == RIGHT ? 0 : 1; i < highlights.size(); i += 2) {
        if (!highlights[i]) continue;
        // The fade runs there and back, so one full pulse takes 3 seconds.
        Tween::ColorTo(highlights[i]->node, {ALPHA = SERVE_COURT_COLOR_ALPHA, TIME = SERVE_COURT_CHANGE_COLOR_TIME,
                                             EASE_TYPE = Ease::easeInOutQuad, LOOP_TYPE = LoopType::pingPong});
    }
}

void StopServeHighlights(const ServeHighlights& highlights) {
    for (const Ref<Sprite>& highlight : highlights) {
        if (!highlight) continue;
        // The tween goes first, or it would write over the cleared alpha.
        Tween::Stop(highlight->node);
        highlight->SetAlpha(0);
    }
}

}  // namespace brisken
