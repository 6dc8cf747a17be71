#pragma once

#include <string>
#include <vector>

#include "data/GameDataParams.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"

namespace brisken {

// On the root of a stage, which stands at the middle of the desk top: the floor is SURFACE_HEIGHT below it.
class StageScript : public Component {
public:
    GameDataParams::DeskType DESK_TYPE = GameDataParams::DeskType::NORMAL;
    std::string COURT_SPRITE;
    Material FLOOR_MATERIAL;
    int NET_NO = 0;
    bool IS_NIGHT = false;
    Node nightFade;  // moves to the match camera's own position
    bool IS_GRAFFITI = false;
    Vec3 CAMERA_POS_DEF{0, 16.48f, -5.06f};
    std::vector<Template> OBJECT_PATTERN_LIST;  // alternative decorations
    Node OBJECT_ANCHOR;

    void Init();
    void RandomObjectPattern();

    GameDataParams::DeskType DeskType() const { return DESK_TYPE; }
    const std::string& CourtSprite() const { return COURT_SPRITE; }
    const Material& FloorMaterial() const { return FLOOR_MATERIAL; }
    int NetNo() const { return NET_NO; }
    bool IsGraffiti() const { return IS_GRAFFITI; }
    Vec3 CameraPosDef() const { return CAMERA_POS_DEF; }

    void OnDestroy() override;

private:
    Node patternObj;
    int patternNo = -1;
};

}  // namespace brisken
