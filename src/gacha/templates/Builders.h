#pragma once

#include "engine/scene/Node.h"
#include "rally/templates/DeskRig.h"

// The parts of the gacha's slot, each built by a file of its own.
namespace brisken {

class GachaManager;
class Scene_Gacha;

namespace gacha_templates {

// The whole slot; registered as "Scene_Gacha".
void BuildGachaScene(Node root);

// The 3D show on the desk: camera, racket, shuttle and toss, capsule anchors and looks, the capsule list. It sets the
// scene's `gachaManager` and `capsuleTemplates`.
struct GachaShow {
    DeskRig rig;
    Ref<GachaManager> manager;
};
GachaShow AddGachaShow(Node root, Ref<Scene_Gacha> scene);

// The start panel; sets the scene's `title`.
void AddGachaTitlePanel(Node root, Ref<Scene_Gacha> scene);

// The result panel with the five-draw's row and detail and its buttons; sets the scene's `result`.
void AddGachaResultPanel(Node root, Ref<Scene_Gacha> scene);

// The light of the hour and the doodles on the desk.
void AddGachaDecorations(const GachaShow& show);

// The gacha's free-standing pieces (menu panel, prize dialog, slow-motion trigger, screenshot saver, decorative
// racket) laid out for tests; registered as "GachaPieces".
void BuildGachaPieces(Node root);

}  // namespace gacha_templates
}  // namespace brisken
