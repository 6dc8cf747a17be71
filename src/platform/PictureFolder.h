#pragma once

#include <string>
#include <string_view>

namespace brisken::PictureFolder {

// Where screenshots go: "Brisken" in the user's pictures folder, or under the data folder in a scripted run.
// It is made on the first call; empty when that fails.
std::string Prepare();

// Tells the phone's gallery that a picture has been saved there. A desktop's file manager finds it unaided.
void Announce(const std::string& path, std::string_view mimeType);

}  // namespace brisken::PictureFolder
