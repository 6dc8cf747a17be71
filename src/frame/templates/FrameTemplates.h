#pragma once

#include "engine/scene/Node.h"

namespace brisken {

void RegisterFrameTemplates();
// Adds this folder's part of the main scene. `main` is at the centre of the layout, on Layer::Ui.
void AddFrameManagers(Node main);

// The parts that a scene before the main one needs too.
void AddLetterboxCamera(Node parent);
void AddAudioManager(Node parent);

}  // namespace brisken
