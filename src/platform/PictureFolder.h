#pragma once

#include <string>

namespace brisken::PictureFolder {

// Where screenshots go: "Brisken" in the user's pictures folder, or under the data folder in a scripted run.
// It is made on the first call; empty when that fails.
std::string Prepare();

}  // namespace brisken::PictureFolder
