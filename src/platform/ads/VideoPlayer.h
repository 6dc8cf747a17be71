#pragma once

#include <functional>

namespace brisken {

// Plays the rewarded videos of both networks, one at a time.
class VideoPlayer {
public:
    static constexpr float SECONDS = 5;

    void Play(std::function<void(bool finished)> onEnd);
    void Skip() { End(false); }
    void Step();

    bool IsPlaying() const { return onEnd != nullptr; }
    float Elapsed() const;

private:
    void End(bool finished);

    std::function<void(bool)> onEnd;
    int frames = 0;
};

}  // namespace brisken
