/*
 * Sets up the 2D camera and converts between screen and world. OnEnable and OnDisable keep the
 * renderer's list of cameras, and Main2D finds a camera only while it is listed there. Each
 * conversion builds a new View from the camera as it is at that moment.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/View.h"

namespace brisken {
namespace {

constexpr int DEPTH_2D = 100;
constexpr float REACH_2D = 5000;

}  // namespace

Ref<Camera> Camera::Add2D(Node parent) {
    constexpr const char* NAME = "Camera2D";
    const Node node = parent ? parent.AddChild(NAME) : Node::Create(NAME);
    node.SetPosition({LAYOUT_CENTER, 0});
    const Ref<Camera> camera = node.Add<Camera>();
    camera->isOrthographic = true;
    camera->orthographicSize = LAYOUT_SIZE.y / 2;
    // A negative near plane brings what lies behind the camera's own z of 0 into view.
    camera->nearClip = -REACH_2D;
    camera->farClip = REACH_2D;
    camera->layers = LAYERS_2D;
    camera->depth = DEPTH_2D;
    // Clearing here would wipe what the cameras of lower depth have drawn.
    camera->clearsColor = false;
    return camera;
}

Ref<Camera> Camera::Main2D() {
    for (Camera* camera : Renderer::Get().cameras) {
        if (camera->layers.Has(Layer::Ui)) return camera;
    }
    return {};
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const View view(*this);
    // Rays are parallel and start on the near plane, for the 2D camera 5000 behind it.
    if (isOrthographic) return {view.FromScreen({screenPoint, nearClip}), view.forward};
    // Far from the origin, a point on the near plane is too coarse to take the direction from.
    return {view.FromScreen({screenPoint, nearClip}), -view.TowardCamera(view.FromScreen({screenPoint, farClip}))};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    return View(*this).FromScreen(screenPoint);
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
    return View(*this).ToScreen(worldPoint);
}

void Camera::OnEnable() {
    Renderer::Get().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Renderer::Get().cameras, this);
}

}  // namespace brisken
