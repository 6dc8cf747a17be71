#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class RigidBody;

// A thing that hangs in the air, its body set up without gravity, until anything at all touches it: then it falls.
class Stage_StruckOut : public Component {
public:
    Ref<RigidBody> rigidBody;

    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace brisken
