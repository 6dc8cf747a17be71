#pragma once

namespace brisken {

// Registers the scenes and every template of the game.
void RegisterGameScenes();

}  // namespace brisken
