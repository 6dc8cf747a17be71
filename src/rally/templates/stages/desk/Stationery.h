#pragma once

#include "engine/render/MeshRenderer.h"
#include "rally/templates/stages/kit/Model.h"

// Things at the desk's own scale.
namespace brisken::stages {

Material StationeryMaterial();

// Upright, with the point on top.
Model Pencil(float length, Paint body, Paint lead = CHARCOAL);
Model Marker(float length, Paint ink);

// Lying along z.
Model Lying(const Model& upright);
Model Eraser(Paint sleeve);
Model Ruler(Vec2 size, Paint plastic);

}  // namespace brisken::stages
