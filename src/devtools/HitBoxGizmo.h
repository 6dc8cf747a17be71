#pragma once

#include "devtools/GizmoManager.h"

namespace brisken {

class Racket;

// A developer's view of a racket's last hit box. The C key hides it, and holding O shows it all the same.
class HitBoxGizmo : public GizmoManager {
public:
    explicit HitBoxGizmo(Ref<Racket> racket);

    void OnLateUpdate() override;

private:
    Ref<Racket> racket;
};

}  // namespace brisken
