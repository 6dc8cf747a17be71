#pragma once

#include "engine/effects/ParticleSystem.h"

// What the rally's effects are made of.
namespace brisken::effects {

// The order of everything translucent on the desk. The court's lines are at 0.
enum Queue { HIGHLIGHT = 1, SHADOW, MARK, RING, TRAIL, SPARKS, SHUTTLE };

inline constexpr Color WHITE = colors::WHITE, YELLOW = Color::Hex(0xFFD22E), ORANGE = Color::Hex(0xFF7A14);
inline constexpr Color RED = Color::Hex(0xF0384A), PINK = Color::Hex(0xFF86B4), PURPLE = Color::Hex(0xA050F0);
inline constexpr Color BLUE = Color::Hex(0x2E80F0), SKY = Color::Hex(0x6CD8FF), GREEN = Color::Hex(0x35D065);

// Makes the root of an effect that removes itself. It may be a child of the 2D effect root, yet shows on the desk.
void MakeOneShot(Node root, float seconds);

Ref<ParticleSystem> AddSparks(Node parent, ParticleSettings settings, At at = {});

// One picture that swells and fades. The pictures used are hollow, so that the shuttle shows through.
ParticleSettings Swell(const char* picture, float size, Color color, float seconds = 0.22f);
// Lines that shoot outwards.
ParticleSettings Rays(int count, float reach, std::vector<Color> colors);
// Small things that are flung out, slow down, drop and shrink away.
ParticleSettings Scatter(const char* picture, int count, float size, std::vector<Color> colors = {});

void RegisterTrails();
void RegisterHitEffects();

}  // namespace brisken::effects
