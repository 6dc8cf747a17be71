/*
 * Launches fireworks by cloning the inactive originals kept in FireWorksList. OnUpdate counts the
 * time and calls Launch, which draws a type, places the clone, changes its rocket life and
 * colours, and then activates it with its sounds. Launched clones are kept in createEffectList,
 * through which FadeOut and Clear reach them.
 */
#include "tournament/FireWorksManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "frame/AudioManager.h"
#include "tournament/FireWorksEffect.h"

namespace brisken {
namespace {

// Alpha is not looked at, and an empty colour list counts as white.
bool IsWhite(const ParticleSettings& settings) {
    return std::ranges::all_of(settings.colors,
                               [](Color color) { return color.r == 1 && color.g == 1 && color.b == 1; });
}

}  // namespace

Ref<FireWorksEffect> FireWorksList::GetFireworks(int index) const {
    return index >= 0 && index < FireworksTypeNum() ? fireWorksList[index] : Ref<FireWorksEffect>();
}

Ref<FireWorksEffect> FireWorksList::GetFireworks(Node obj) const {
    for (const Ref<FireWorksEffect>& effect : fireWorksList) {
        if (effect && !effect->particleList.empty() && effect->particleList.front() &&
            effect->particleList.front()->node == obj)
            return effect;
    }
    return fireWorksList.empty() ? Ref<FireWorksEffect>() : fireWorksList.front();
}

void FireWorksList::FireWorksChange(int no, Color startColor) {
    const Ref<FireWorksEffect> effect = GetFireworks(no);
    if (!effect) return;
    for (int index = 0; index < effect->GetParticleNum(); ++index) effect->SetColor(index, startColor);
}

void FireWorksList::OnCreate() {
    for (const Ref<FireWorksEffect>& effect : fireWorksList) {
        if (!effect) continue;
        effect->Init();
        for (const Ref<ParticleSystem>& system : effect->particleList) {
            if (!system) continue;
            // Gravity grows with the size so that the fall stays in proportion. Both are
            // multiplied in place, so a second run would scale them again.
            system->node.SetLocalScale(system->node.LocalScale() * effectScale);
            system->settings.gravity *= effectScale;
        }
    }
}

int FireWorksManager::FireworksTypeNum() const {
    return fireWorksList ? fireWorksList->FireworksTypeNum() : 0;
}

void FireWorksManager::IsPlay(bool play) {
    // Going from stopped to playing forgets the earlier fireworks without destroying them; Clear
    // and FadeOut no longer reach them.
    if (play && !isPlay) createEffectList.clear();
    isPlay = play;
}

void FireWorksManager::Clear() {
    for (auto effect = createEffectList.rbegin(); effect != createEffectList.rend(); ++effect)
        if (*effect) (*effect)->node.Destroy();
    createEffectList.clear();
}

// An index out of range is logged and moved to the nearest type: with 5 types, 9 switches type 4.
// Before OnStart the list is empty and the call does nothing.
void FireWorksManager::SetIsCreateEffective(bool effective, int index) {
    if (isCreateEffective.empty()) return;
    const int last = static_cast<int>(isCreateEffective.size()) - 1;
    if (index < 0 || index > last) {
        Log::Info("index is out of range : " + std::to_string(index));
        index = std::clamp(index, 0, last);
    }
    isCreateEffective[index] = effective;
}

void FireWorksManager::FadeOut(float speed) {
    for (auto effect = createEffectList.rbegin(); effect != createEffectList.rend(); ++effect)
        if (*effect) (*effect)->FadeOut(speed);
}

void FireWorksManager::OnStart() {
    // Starting at a full interval saves the first wait: at createRate 1 that is 1 / 0.1 = 10
    // seconds. The test in OnUpdate is a strict one, so the first launch comes on the second
    // playing frame.
    nowTime = Interval();
    isCreateEffective.assign(FireworksTypeNum(), true);
}

void FireWorksManager::OnUpdate() {
    if (!isPlay) return;
    // The time runs down while looping too, so turning the loop off after it is used up stops
    // launches at once.
    createTime -= Time::Delta();
    if (createTime <= 0 && !isLoop) return;

    // The width is halved because Launch draws from -width to width: 600 gives -300 to 300, while
    // the height runs from 0 to 400.
    width = launchBoxSize.x / 2;
    height = launchBoxSize.y;
    if (nowTime > Interval()) Launch();
    nowTime += Time::Delta();
    // Fireworks destroyed elsewhere leave empty references, which are dropped here.
    std::erase_if(createEffectList, [](const Ref<FireWorksEffect>& effect) { return !effect; });
}

Color FireWorksManager::RandomColor() const {
    RandomStream& random = Random::Cosmetic();
    return {random.Range(redColorMin, redColorMax), random.Range(greenColorMin, greenColorMax),
            random.Range(blueColorMin, blueColorMax), 1};
}

void FireWorksManager::Launch() {
    // With every type turned off there is nothing to draw from: no launch, rather than a draw that never ends.
    if (std::ranges::find(isCreateEffective, true) == isCreateEffective.end()) return;
    RandomStream& random = Random::Cosmetic();
    // Redrawing until an enabled type comes up gives the enabled types equal chances.
    do {
        createFirworksType = random.Range(0, FireworksTypeNum());
    } while (!isCreateEffective[createFirworksType]);

    const Ref<FireWorksEffect> original = fireWorksList->GetFireworks(createFirworksType);
    // Leaving here does not reset nowTime, so the next playing frame tries again.
    if (!original) return;
    const Node copy = original->node.Clone();
    copy.SetPosition(node.Position() + Vec3(random.Range(-width, width), random.Range(0.f, height), 0));
    copy.SetRotation(rotate);
    const Ref<FireWorksEffect> effect = copy.Get<FireWorksEffect>();
    createEffectList.push_back(effect);
    // Init makes data point at the clone's own settings; the changes below would otherwise not be
    // tied to this copy.
    effect->Init();
    copy.SetParent(fireWorksCreate ? fireWorksCreate : node, true);

    effectData = effect->data.empty() ? nullptr : effect->data.front();
    float burstDelay = 0;
    if (effectData) {
        // One factor for both ends keeps their order. The upper end also times the bang: 1.5
        // seconds stretched by 1.2 gives 1.8.
        const float stretch = random.Range(ExplosionRangeMin, ExplosionRangeMax);
        effectData->lifetime.low *= stretch;
        effectData->lifetime.high *= stretch;
        burstDelay = effectData->lifetime.high;
    }

    startColor = RandomColor();
    for (int index = 0; index < effect->GetParticleNum(); ++index) {
        const ParticleSettings* settings = effect->data[index];
        // White systems take the colour of the one before them, others draw a new one: rocket,
        // white, red, white become A, A, B, B. The test must come before SetColor overwrites the
        // colours it reads.
        if (index > 0 && settings && !IsWhite(*settings)) startColor = RandomColor();
        effect->SetColor(index, startColor);
    }

    // Activated last, so that the particles start with the changed life and colours.
    copy.SetActive(true);
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->SePlay(Se::FIREWORKS_SHOOT_UP, false, 0, 0.25f, 1, 0);
    audio->SePlay(Se::FIREWORKS_EXPLO, false, 0, 0.9f, 1, burstDelay);
    nowTime = 0;
}

void FireWorksManager::OnDisable() {
    Clear();
}

}  // namespace brisken
