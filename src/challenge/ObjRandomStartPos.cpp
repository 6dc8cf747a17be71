/*
 * Draws one entry, then shifts the object by a random offset from that entry's centre.
 */
#include "challenge/ObjRandomStartPos.h"

#include "engine/core/Random.h"

namespace brisken {

void ObjRandomStartPos::OnCreate() {
    if (randomPosData.empty()) return;
    randomNo = Random::Range(0, static_cast<int>(randomPosData.size()));
    const RANDOM_POS_DATA& entry = randomPosData[randomNo];
    // An anchor replaces both the object's own position and centerPos.
    posTemp = entry.anchor ? entry.anchor.Position() : node.Position() + entry.centerPos;
    // A randomRange.x of 4 gives an offset between -2 and 2.
    posTemp.x += Random::Range(-entry.randomRange.x / 2, entry.randomRange.x / 2);
    posTemp.y += Random::Range(-entry.randomRange.y / 2, entry.randomRange.y / 2);
    posTemp.z += Random::Range(-entry.randomRange.z / 2, entry.randomRange.z / 2);
    node.SetPosition(posTemp);
}

}  // namespace brisken
