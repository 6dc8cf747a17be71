#pragma once

#include <array>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"

namespace brisken {

class MainRacket;

// Writes one line after each logic frame: what the rally hangs on, as named fields in a fixed order. Floats are
// written as the shortest text that reads back to the same bits, so two runs give equal text exactly when they agree.
// support/FrameTraces.h reads them.
class FrameTrace {
public:
    explicit FrameTrace(const std::string& path);  // throws DriveError when the file cannot be written

    void Record();

private:
    // A racket's velocity is its way over the last frame; none in the first frame that sees the racket.
    struct Seen {
        Ref<MainRacket> racket;
        Vec3 position;
    };

    std::string RacketFields(int no, const Ref<MainRacket>& racket);

    std::string path;
    std::ofstream file;
    std::array<std::optional<Seen>, 2> lastSeen;
};

}  // namespace brisken
