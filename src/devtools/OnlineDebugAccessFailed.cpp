/*
 * Flips a flag on each click and rewrites the caption from it every frame.
 */
#include "devtools/OnlineDebugAccessFailed.h"

#include "engine/ui/Text.h"

namespace brisken {

void OnlineDebugAccessFailed::ClickSwitch() {
    DebugFailedFlg = !DebugFailedFlg;
}

void OnlineDebugAccessFailed::OnUpdate() {
    text->SetText(DebugFailedFlg ? "通信失敗：ON" : "通信失敗：OFF");
}

}  // namespace brisken
