/*
 * Counts frames while it holds a callback, which it calls once when the video ends or is skipped.
 */
#include "platform/ads/VideoPlayer.h"

#include <utility>

#include "engine/core/Time.h"

namespace brisken {

void VideoPlayer::Play(std::function<void(bool)> callback) {
    onEnd = std::move(callback);
    frames = 0;
}

void VideoPlayer::Step() {
    if (IsPlaying() && ++frames >= SECONDS * Time::FRAME_RATE) End(true);
}

float VideoPlayer::Elapsed() const {
    return frames * Time::FRAME_SECONDS;
}

void VideoPlayer::End(bool finished) {
    // The callback is taken out before it runs, so it finds the player free and may start another
    // video.
    if (IsPlaying()) std::exchange(onEnd, nullptr)(finished);
}

}  // namespace brisken
