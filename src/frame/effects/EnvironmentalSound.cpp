#include "frame/effects/EnvironmentalSound.h"

#include "frame/AudioManager.h"

namespace brisken {

void EnvironmentalSound::OnEnable() {
    AudioManager::Instance()->SePlay(seType, true);
}

void EnvironmentalSound::OnDisable() {
    if (AudioManager::Exists()) AudioManager::Instance()->SeStop(seType);
}

}  // namespace brisken
