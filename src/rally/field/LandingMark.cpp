#include "rally/field/LandingMark.h"

#include <algorithm>

#include "data/ColorPalet.h"
#include "engine/core/Time.h"
#include "frame/widgets/UiSpriteController.h"
#include "rally/Geometry.h"
#include "rally/ball/Ball.h"
#include "rally/field/DeskScript.h"

namespace brisken {

void LandingMark::OnCreate() {
    forecastDropPosMarkDefAlpha = mark->ColorA();
}

void LandingMark::Follow(const Ball& ball, const DeskScript& desk, int hitterNo) {
    node.SetActive(true);
    const Vec3 dropPos = ball.ForecastDropPos();
    node.SetPosition({dropPos.x, node.Position().y, dropPos.z});
    const float height = ball.node.LocalPosition().y - geometry::SURFACE_HEIGHT;
    mark->SetScale(1 + 1.5f * std::min(height / 6, 1.f));
    mark->SetColorA(forecastDropPosMarkDefAlpha);

    // The ring takes the colour of the court it is in, or else of the side that hit the shuttle out.
    const float margin = DeskScript::LineMargin(ball.BallSize());
    const bool isGreen = desk.IsInCourt(dropPos, 0, margin) || (!desk.IsInCourt(dropPos, 1, margin) && hitterNo == 0);
    ring->SetColor(isGreen ? ColorPalet::green : ColorPalet::red);
    ring->node.Rotate({0, 0, -forecastDropPosMarkRotSpeed * Time::Delta()});
}

}  // namespace brisken
