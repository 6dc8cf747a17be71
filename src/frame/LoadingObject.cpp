#include "frame/LoadingObject.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "frame/widgets/UiSpriteController.h"

namespace brisken {
namespace {

constexpr std::array CREATE_PERCENT{70, 80, 85, 88, 100};  // the highest draw that gives each picture

}  // namespace

int LoadingObject::PictureNo(int draw) {
    return static_cast<int>(std::ranges::lower_bound(CREATE_PERCENT, draw) - CREATE_PERCENT.begin());
}

void LoadingObject::OnEnable() {
    mSprite->SetTextureName("loading_obj_" + std::to_string(PictureNo(Random::Cosmetic().Range(0, 100))));
}

}  // namespace brisken
