#pragma once

#include "engine/scene/Component.h"
#include "rally/ball/Ball.h"
#include "rally/racket/Racket.h"

// The pieces of a playable desk, shared by every mode that has one.
namespace brisken {

class Camera;
class DeskScript;

struct DeskRig {
    Node field;    // on Layer::World, at geometry::FIELD_ORIGIN
    Node surface;  // the middle of the desk top
    Node smashBorder;
    Ref<DeskScript> desk;
    Node cameraAnchor;
    Ref<Camera> camera;
};

// A field with its camera, the desk's boxes, the floor's solid and trigger, and the plane that touches are cast at.
// Nothing in it shows yet, and it has no net.
DeskRig AddDeskRig(Node parent);

// Makes the root of a net, which stands on the desk top, the "Net" solid, and adds the "UnderNet" trigger.
void AddNetColliders(Node net);

// Gives a shuttle its body, collider and look. Its object is a child of the field.
void BuildShuttle(Ref<Ball> ball);

template <class T>
Ref<T> AddShuttle(const DeskRig& rig) {
    const Ref<T> ball = rig.field.AddChild("Shuttle").Add<T>();
    BuildShuttle(ball);
    return ball;
}

// The frame that one side's racket moves in.
Node AddSideFrame(Node field, int racketNo);
// Gives a racket its parts, serve point and shadow. Its object is a child of its side's frame.
void BuildRacket(Ref<Racket> racket, int racketNo, Ref<Camera> camera, Ref<Ball> shuttle);

template <class T>
Ref<T> AddRacket(const DeskRig& rig, int racketNo, Ref<Ball> shuttle) {
    const Ref<T> racket = AddSideFrame(rig.field, racketNo).AddChild("Racket").Add<T>();
    BuildRacket(racket, racketNo, rig.camera, shuttle);
    return racket;
}

}  // namespace brisken
