#pragma once

// The third to fifth areas, each registering its six stages under "Stage/Area<n>/<name>".
namespace brisken {
namespace area2 {
void RegisterStages();
}
namespace area3 {
void RegisterStages();
}
namespace area4 {
void RegisterStages();
}
}  // namespace brisken
