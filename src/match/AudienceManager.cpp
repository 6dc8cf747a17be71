/*
 * Gathers the spectators from their groups at the start, remembers where each one rests, and from
 * then on changes their pictures and bobbing as a whole. peopleObj and initPos run in step: the
 * same index gives a figure and its resting place, so they must grow together. A change of
 * animation sends the figures back to rest, gives them new random heights and times, and queues
 * the cheer.
 */
#include "match/AudienceManager.h"

#include <array>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "frame/AudioManager.h"
#include "rally/scenery/SingleOnlyStageObject.h"

namespace brisken {
namespace {

constexpr int PICTURE_NUM = 5;

struct Bobbing {
    float minHeight, maxHeight;
    float minTime, maxTime;  // one way
    Ease ease;
};

// From NORMAL up.
constexpr Bobbing BOBBING[] = {
    {0, 0.08f, 0.2f, 0.4f, Ease::linear},
    {0.12f, 0.2f, 0.1f, 0.3f, Ease::easeOutQuad},
    {0.2f, 0.36f, 0.1f, 0.3f, Ease::easeOutQuad},
};

}  // namespace

void AudienceManager::OnStart() {
    for (Node group : AudienceObj) {
        for (Node figure : group.Children()) {
            peopleObj.push_back(figure);
            initPos.push_back(figure.LocalPosition());
        }
    }
    SetSwimsuit(isSwimsuit);
    ChangePeopleAnim(AnimType::NORMAL);
}

// The scene is kept from one match to the next, whoever plays it.
void AudienceManager::Resume() {
    for (const auto& table : node.GetAllInChildren<SingleOnlyStageObject>(true)) table->Refresh();
}

void AudienceManager::SetSwimsuit(bool swimsuit) {
    isSwimsuit = swimsuit;
    const std::string pictures = isSwimsuit ? "audience_beach_" : "audience_";
    // Dealt round from a shuffled pack, so that nobody stands beside their double.
    std::array<int, PICTURE_NUM> pack;
    std::iota(pack.begin(), pack.end(), 0);
    // Fisher-Yates shuffle: n runs from 5 down to 2, and each pass settles slot n - 1 with a pick
    // from the slots not yet settled.
    for (int n = PICTURE_NUM; n > 1; --n) std::swap(pack[n - 1], pack[Random::Cosmetic().Range(0, n)]);
    for (size_t i = 0; i < peopleObj.size(); ++i) {
        peopleObj[i].Get<Sprite>()->SetPicture(pictures + std::to_string(pack[i % PICTURE_NUM]));
    }
}

void AudienceManager::ChangePeopleAnim(AnimType type) {
    // Asking again for the current type neither restarts the bobbing nor repeats the cheer.
    if (type == animType) return;
    animType = type;

    RandomStream& random = Random::Cosmetic();
    for (size_t i = 0; i < peopleObj.size(); ++i) {
        const Node figure = peopleObj[i];
        Tween::Stop(figure);
        // The tween may have been stopped halfway up; without this the figure would swing between
        // that point and the new height.
        figure.SetLocalPosition(initPos[i]);
        if (type == AnimType::NONE) continue;

        // NORMAL is 1, so EXCITE, 2, takes row 1; NONE would give -1, which is why it is passed
        // over above.
        const Bobbing& bobbing = BOBBING[static_cast<int>(type) - static_cast<int>(AnimType::NORMAL)];
        const Vec3 raised = initPos[i] + figure.Up() * random.Range(bobbing.minHeight, bobbing.maxHeight);
        Tween::MoveTo(figure, {POSITION = raised, TIME = random.Range(bobbing.minTime, bobbing.maxTime),
                               IS_LOCAL = true, EASE_TYPE = bobbing.ease, LOOP_TYPE = LoopType::pingPong});
    }
    CallAfter(0, {this, &AudienceManager::Cheer});
}

void AudienceManager::Cheer() {
    if (animType >= AnimType::EXCITE) AudioManager::Instance()->SePlay(Se::CHEER_JOY);
    if (animType == AnimType::VERY_EXCITE) AudioManager::Instance()->SePlay(Se::CHEER_PAFUPAFU);
}

}  // namespace brisken
