#pragma once

namespace brisken {

// What the player is asked to do, in the order of the script.
enum class TutorialPhase { NONE, BASIC_MOVE, SERVE, NORMAL, SMASH, DROP, HIGH_CLEAR };

}  // namespace brisken
