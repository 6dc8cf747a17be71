/*
 * Connects the shuttle to the match: decided points go to the layout manager, and landings are
 * tested against the field's courts. Init must run before the first point, since it sets the
 * pointConfirmed callback.
 */
#include "rally/ball/MainBall.h"

#include "match/LayoutManager.h"
#include "rally/CAC.h"
#include "rally/field/MainFieldManager.h"

namespace brisken {

void MainBall::Init(Ref<DeskScript> desk) {
    pointConfirmed = [](int racketNo) { CAC::LM()->AddPoint(racketNo); };
    Ball::Init(desk);
}

void MainBall::OnCollisionEnter(const Collision& contact) {
    const auto field = CAC::MFM();
    const Vec3 position = node.Position();
    // The own court belongs to lastTouchRacketNo and the other to 1 minus it, so the last hitter
    // must be current before contact.
    JudgeCollisionEnter(
        contact, CAC::LM()->RootEffect(),
        field->CheckInServiceCourt(position, lastTouchRacketNo, serveRacket->GetServePosType(), ballSize),
        field->CheckInCourt(position, lastTouchRacketNo, ballSize),
        field->CheckInCourt(position, 1 - lastTouchRacketNo, ballSize));
}

}  // namespace brisken
