/*
 * Draws a number whenever the object is enabled and shows the loading picture whose range holds
 * it, low numbers being the likeliest.
 */
#include "frame/LoadingObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/widgets/UiSpriteController.h"

namespace brisken {
namespace {

constexpr std::array CREATE_PERCENT{70, 80, 85, 88, 100};  // the highest draw that gives each picture

}  // namespace

// Finds the first limit not below the draw: 70 gives 0, 71 gives 1 and 89 gives 4. A draw above
// 100 would give 5, past the last limit.
int LoadingObject::PictureNo(int draw) {
    return static_cast<int>(std::ranges::lower_bound(CREATE_PERCENT, draw) - CREATE_PERCENT.begin());
}

void LoadingObject::OnEnable() {
    const int draw = Random::Cosmetic().Range(0, 100);
    const std::string no = std::to_string(PictureNo(draw));
    Log::Info("mCreateRand = " + std::to_string(draw));
    Log::Info("Create No = " + no);
    mSprite->SetTextureName("loading_obj_" + no);
}

}  // namespace brisken
