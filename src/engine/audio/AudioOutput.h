#pragma once

namespace brisken {

enum class AudioOutput {
    None,
    Device,  // the default sound device, or silence where there is none
    Memory,  // mixed on demand, by Mixer::Render
};

}  // namespace brisken
