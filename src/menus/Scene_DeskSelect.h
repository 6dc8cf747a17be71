/*
 * Adds a handler for locked desks to the plain navigation screen.
 */
#pragma once

#include "menus/NavigationScene.h"

namespace brisken {

class Scene_DeskSelect : public NavigationScene {
public:
    void ClickLockButton(int no);
};

}  // namespace brisken
