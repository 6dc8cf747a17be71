/*
 * Takes its stage number from the node's name and shows that stage's picture in the frame's
 * thumbnail, if there is one.
 */
#include "challenge/ChallengeSelectButton.h"

#include "frame/widgets/UiButtonController.h"
#include "menus/Thumbnail.h"

namespace brisken {

void ChallengeSelectButton::OnCreate() {
    const std::string_view name = node.Name();
    // Only the last character counts: a name ending in 12 gives 2.
    buttonNo = !name.empty() && name.back() >= '0' && name.back() <= '9' ? name.back() - '0' : 0;
}

void ChallengeSelectButton::SetThumbnail(std::string_view _tex, int, int) {
    const Node holder = buttonFrame->node.FindChild("Thumbnail");
    const Ref<Thumbnail> thumbnail = holder ? holder.Get<Thumbnail>() : Ref<Thumbnail>();
    if (!thumbnail) return;
    if (_tex.empty()) {
        thumbnail->SetPicture({});
    } else {
        thumbnail->Show(_tex);
    }
}

}  // namespace brisken
