#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class ObjMove;
class ObjMovePath;

// Makes an object flee from what comes into its sensor, the trigger on this component's object: it turns away and
// runs for ESCAPE_TIME after the last thing it sensed, its usual mover switched off meanwhile.
class ObjEscape : public Component {
public:
    Node EscapeObject;
    bool CLEAR_STOP = true;
    bool FIELD_STOP = true;
    bool IS_BALL_CHECK = false;
    bool IS_OBJ_CHECK = false;
    bool IS_TARGET_CHECK = false;
    bool IS_UNTAGGED_CHECK = false;
    float ESCAPE_SPEED = 1;  // units a second
    float ESCAPE_TIME = 1;
    float TURN_SPEED = 0.1f;  // share of the turn each frame
    Ref<ObjMove> objMove;
    Ref<ObjMovePath> objMovePath;

    bool IsEscape() const { return bEscapeFlg; }
    Vec3 GetEscapeVector() const { return EscapeVector; }

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override;

protected:
    Vec3 EscapeVector;
    float fCurrentTimer = 0;
    bool bEscapeFlg = false;

private:
    void SetMoverEnabled(bool enabled);
};

}  // namespace brisken
