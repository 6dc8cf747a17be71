#pragma once

#include "match/AudienceManager.h"

namespace brisken {

// Belongs on a seaside stage: while that is up, the match's crowd wears swimsuits.
class SwimsuitCrowd : public Component {
public:
    void OnEnable() override { Dress(true); }
    void OnDisable() override { Dress(false); }

private:
    static void Dress(bool swimsuit) {
        if (AudienceManager::Exists()) AudienceManager::Instance()->SetSwimsuit(swimsuit);
    }
};

}  // namespace brisken
