/*
 * Behaves exactly as NavigationScene does, under a type of its own.
 */
#pragma once

#include "menus/NavigationScene.h"

namespace brisken {

class Scene_DoublesTypeSelect : public NavigationScene {};

}  // namespace brisken
