#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

class ParticleSystem;
struct ParticleSettings;

// One firework: its particle systems, the first being the rocket whose life decides when it bursts.
class FireWorksEffect : public Component {
public:
    std::vector<Ref<ParticleSystem>> particleList;
    std::vector<ParticleSettings*> data;  // each system's settings, in the same order
    bool isFadeOut = false;
    float fadeOutSpeed = 0;

    void Init();
    const std::vector<ParticleSettings*>& GetData() const { return data; }
    const std::vector<Ref<ParticleSystem>>& GetParticle() const { return particleList; }
    int GetParticleNum() const { return static_cast<int>(particleList.size()); }

    void SetColor(int index, Color startColor);
    Color GetColor(int index) const;  // white for a system that takes the particles' own colours
    void FadeOut(float speed);

    void OnUpdate() override;
};

// Destroys its firework once that has had its time.
class FireWorksDestroyScript : public Component {
public:
    Node FireWork;
    float DestroyTime = 4;
    float nowTime = 0;

    void OnUpdate() override;
};

}  // namespace brisken
