#pragma once

// The preferences through which other screens tell the online scene how to open.
namespace brisken::OnlineFlags {

inline constexpr char DEFINE_BATTLE[] = "DEFINE_BATTLE";              // 1 while a rival battle is under way
inline constexpr char DEFINE_OPEN_RANKING[] = "DEFINE_OPEN_RANKING";  // 1 to open on the rankings

}  // namespace brisken::OnlineFlags
