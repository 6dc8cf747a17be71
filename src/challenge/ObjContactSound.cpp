/*
 * Plays one impact sound per accepted collision. OnUpdate runs down two timers, one from the start
 * and one from the last sound, and OnCollisionEnter stays silent while either is above zero.
 * PlaySound itself checks neither, so a direct call sounds at once.
 */
#include "challenge/ObjContactSound.h"

#include "challenge/ChallengeKit.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace brisken {
namespace {

Se SoundOf(ObjContactSound::ObjType type) {
    using enum ObjContactSound::ObjType;
    switch (type) {
        case ERASER: return Se::SE_OBJ_CONTACT_ERASER;
        case PLASTIC: return Se::SE_OBJ_CONTACT_PLASTIC;
        case PENCIL: return Se::SE_OBJ_CONTACT_PENCIL;
        case GLASS: return Se::SE_OBJ_CONTACT_GLASS;
        case LIGHT: return Se::SE_OBJ_CONTACT_LIGHT;
        case HEAVY: return Se::SE_OBJ_CONTACT_HEAVY;
        case NORMAL: break;
    }
    // NORMAL leaves the switch and lands here, as would a value outside the enum.
    return Se::SE_OBJ_CONTACT_NORMAL;
}

}  // namespace

void ObjContactSound::PlaySound(Node /*_cal*/) {
    ChallengeKit::PlaySe(SoundOf(objType));
}

void ObjContactSound::OnUpdate() {
    if (soundPlayInterval > 0) soundPlayInterval -= Time::Delta();
    if (startSoundPlayInterval > 0) startSoundPlayInterval -= Time::Delta();
}

void ObjContactSound::OnCollisionEnter(const Collision& collision) {
    if (soundPlayInterval > 0 || startSoundPlayInterval > 0) return;
    if (const Ref<RigidBody> other = collision.node.Get<RigidBody>()) {
        // Squares are compared: a speed of 0.7 gives 0.49 and is silent, 0.8 gives 0.64 and
        // sounds. A thing without a RigidBody skips this test.
        if (math::Dot(other->velocity, other->velocity) < MIN_SQR_SPEED) return;
    }
    PlaySound(collision.node);
    // Set after a sound was played, so a touch that was too slow does not silence the next one.
    soundPlayInterval = SOUND_PLAY_INTERVAL;
}

}  // namespace brisken
