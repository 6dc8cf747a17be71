#pragma once

#include "engine/core/Random.h"
#include "rally/templates/stages/kit/Scenery.h"

namespace brisken::stages {

// The sky, its clouds, stars and hills are flat and stand at the horizon; a higher layer is nearer.
constexpr Vec3 InSky(float x, float y, float layer = 1) {
    return {x, y, HORIZON - 0.1f * layer};
}

void AddSky(Scenery& set, uint32_t low, uint32_t middle, uint32_t high);
void AddClouds(Scenery& set);  // clear of the middle, where a shuttle would be lost in them
void AddStars(Scenery& set, int count);
void AddHills(Scenery& set, Paint paint, float height, float wavelength, float layer);

Model Tree(uint32_t crown);
Model Bush(Paint paint = LEAF);
Model Rock(Paint paint);
Model Flower(Paint petals);
Model House(Paint walls, Paint roof);
Model Lantern(uint32_t paper);  // by its centre
Model Cat(Paint fur);
Model Rabbit();

}  // namespace brisken::stages
