/*
 * Turns the shadow with the racket's heading while keeping it flat, and plays the clatter when the
 * racket hits something tagged as the desk.
 */
#include "practice/minigame/MiniGameRacket.h"

#include "data/GameDataParams.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "frame/AudioManager.h"

namespace brisken {

void MiniGameRacket::OnUpdate() {
    seInterval -= Time::Delta();
    shadow.SetEuler({0, node.Euler().y, 0});
}

void MiniGameRacket::OnCollisionEnter(const Collision& contact) {
    if (contact.node.Tag() != GameDataParams::TAG_DESK) return;
    // The first hit only sets the flag and stays silent; later ones sound at least 0.3 seconds
    // apart.
    if (!std::exchange(isFirstHit, true) || seInterval > 0) return;
    seInterval = SE_INTERVAL;
    AudioManager::Instance()->SePlay(Se::RACKET_FALL_DOWN);
}

}  // namespace brisken
