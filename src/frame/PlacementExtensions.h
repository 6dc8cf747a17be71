#pragma once

#include "engine/scene/Node.h"

namespace brisken {

// Each sets part of a node's pose and keeps the rest. Angles are in degrees.
void SetPosition(Node node, float x, float y, float z);
void SetPositionX(Node node, float x);
void SetPositionY(Node node, float y);
void SetPositionZ(Node node, float z);

void SetLocalPosition(Node node, float x, float y, float z);
void SetLocalPositionX(Node node, float x);
void SetLocalPositionY(Node node, float y);
void SetLocalPositionZ(Node node, float z);
void AddLocalPositionX(Node node, float x);
void AddLocalPositionY(Node node, float y);

void SetLocalScale(Node node, float x, float y, float z);
void SetLocalScaleX(Node node, float x);
void SetLocalScaleY(Node node, float y);

void SetEulerAngles(Node node, float x, float y, float z);
// These three read the local angles but write the world rotation.
void SetEulerAnglesX(Node node, float x);
void SetEulerAnglesY(Node node, float y);
void SetEulerAnglesZ(Node node, float z);

void SetLocalEulerAngles(Node node, float x, float y, float z);
void SetLocalEulerAnglesX(Node node, float x);
void SetLocalEulerAnglesY(Node node, float y);
void SetLocalEulerAnglesZ(Node node, float z);

// The world angles, each from 0 up to but not including 360.
Vec3 GetNegativeNumberRotation(Node node);

}  // namespace brisken
