#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

// Looks along its object's +z and draws the objects on its layers.
class Camera : public Component {
public:
    bool isOrthographic = false;
    float fieldOfView = 60;      // vertical, in degrees
    float orthographicSize = 5;  // half the visible height
    float nearClip = 0.3f;
    float farClip = 300;
    LayerMask layers = LAYERS_3D;
    Rect viewport{0, 0, 1, 1};  // in fractions of the screen
    int depth = 0;              // cameras draw in rising order
    bool clearsColor = true;
    Color backgroundColor = colors::BLACK;

    // Adds an object with the 2D camera: centred on the layout, above every 3D camera, seeing z from -5000 to 5000.
    static Ref<Camera> Add2D(Node parent);
    // The live camera that draws Layer::Ui, if there is one.
    static Ref<Camera> Main2D();

    // Screen points are pixels from the bottom left; z is the distance in front of the camera.
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    Vec3 WorldToScreen(Vec3 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brisken
