#pragma once

#include <string>

// Each writes its pictures into the folder. It runs in an engine of its own, and registers the templates it needs.
namespace brisken {

void WriteRacketSheets(const std::string& folder);
void WriteEffectSheets(const std::string& folder);
void WriteStageSheets(const std::string& folder);
// The gacha's pool on the result's turntable, in the five-draw's row and in its detail.
void WriteGachaSheets(const std::string& folder);
// The game's own copies are in assets/pictures/stage_thumbnails.
void WriteStageThumbnails(const std::string& folder);
// Each challenge stage that exists, as the selection's card shows it; the game's own copies are in
// assets/pictures/challenge_thumbnails.
void WriteChallengeThumbnails(const std::string& folder);

}  // namespace brisken
