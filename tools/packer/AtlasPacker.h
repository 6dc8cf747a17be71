#pragma once

#include <vector>

#include "Source.h"

namespace brisken {

// Writes the pages <prefix>.<n>.texels and their description <prefix>.atlas, which PictureLibrary reads.
// Throws std::runtime_error when a file cannot be written.
void PackAtlas(const std::vector<Source>& sources, const std::string& prefix);

}  // namespace brisken
