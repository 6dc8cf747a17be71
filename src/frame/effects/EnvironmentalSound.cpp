#include "frame/effects/EnvironmentalSound.h"

#include "frame/AudioManager.h"

namespace brisken {

void EnvironmentalSound::OnEnable() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->SePlay(seType, true);
    // An effect starts a frame after it is asked for. A stop before then finds nothing, and the loop would never end.
    audio->WaitAfterExec(0, [audio, object = node, se = seType] {
        if (!object || !object.IsActive()) audio->SeStop(se);
    });
}

void EnvironmentalSound::OnDisable() {
    if (AudioManager::Exists()) AudioManager::Instance()->SeStop(seType);
}

}  // namespace brisken
