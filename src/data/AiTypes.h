#pragma once

namespace brisken {

// The rows of the CPU's strength and tactics tables. Tactics are saved, and sent to the backend, as these numbers.
enum class AiStrength { NOOB, VERY_WEAK, WEAK, COMMON, STRONG, VERY_STRONG, EXPERT, MASTER, GOD, GIVE_UP_NOW, MAX };
enum class AiTacticsType { BALANCE, OFFENSIVE, DEFENSE, TECHNIC, RALLY, MAX };

}  // namespace brisken
