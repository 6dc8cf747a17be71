/*
 * Turns the live match into one text line per call of Record, which must run once a frame for the
 * velocities to hold. The shuttle's velocity is read from its body, while a racket's is worked out
 * from the position that lastSeen kept from the previous call. Whatever is absent is written as
 * NOTHING, so the fields stay the same in number and order.
 */
#include "driver/FrameTrace.h"

#include <fmt/format.h>

#include "driver/Driver.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "rally/MainGameManager.h"
#include "rally/MainRacketManager.h"
#include "rally/ball/MainBall.h"
#include "rally/racket/MainRacket.h"
#include "support/FrameTraces.h"

namespace brisken {
namespace {

using frame_traces::NOTHING;

std::string Format(Vec3 value) {
    return fmt::format("{},{},{}", value.x, value.y, value.z);
}

// The match's own, while it is live: a slot that has been left keeps its objects, but they no longer play.
template <class T>
Ref<T> LiveInstance() {
    if (!T::Exists()) return {};
    const Ref<T> instance = T::Instance();
    return instance->IsLive() ? instance : Ref<T>();
}

std::string ShuttleFields(const Ref<MainRacketManager>& rackets) {
    const Ref<MainBall> shuttle = rackets ? rackets->GetBall() : Ref<MainBall>();
    // The body is checked too, because its velocity is read below.
    if (!shuttle || !shuttle->IsLive() || !shuttle->Rigid()) {
        return fmt::format("shuttle.pos={0} shuttle.vel={0}", NOTHING);
    }
    return fmt::format("shuttle.pos={} shuttle.vel={}", Format(shuttle->node.Position()),
                       Format(shuttle->Rigid()->velocity));
}

std::string Score() {
    const Ref<MainGameManager> game = LiveInstance<MainGameManager>();
    if (!game) return std::string(NOTHING);
    const std::array<int, 2>& points = game->ArrayPoint();
    return fmt::format("{}-{}", points[0], points[1]);
}

}  // namespace

FrameTrace::FrameTrace(const std::string& path) : path(path), file(path, std::ios::trunc) {
    if (!file) throw DriveError(fmt::format("cannot write {}", path));
}

void FrameTrace::Record() {
    const Ref<MainRacketManager> rackets = LiveInstance<MainRacketManager>();
    std::string line =
        fmt::format("frame={} scene={} {}", Time::Frame(), screen_reader::SceneName(), ShuttleFields(rackets));
    // Runs without a manager as well: the null racket still writes its fields and clears its
    // lastSeen entry.
    for (int no = 0; no < static_cast<int>(lastSeen.size()); ++no) {
        const Ref<MainRacket> racket = rackets ? rackets->ArrayRacket()[no] : Ref<MainRacket>();
        line += ' ' + RacketFields(no, racket);
    }
    // Flushed line by line, so that a run that dies leaves its last frames behind.
    file << line << " score=" << Score() << std::endl;
    // The flush above brings a failed write to light in the same frame.
    if (!file) throw DriveError(fmt::format("cannot write {}", path));
}

std::string FrameTrace::RacketFields(int no, const Ref<MainRacket>& racket) {
    std::optional<Seen>& last = lastSeen[no];
    if (!racket || !racket->IsLive()) {
        // Forgetting the position keeps a gap from counting as one frame's way: gone in frame 11
        // and back in 12, a racket has no velocity until 13.
        last.reset();
        return fmt::format("racket{0}.pos={1} racket{0}.vel={1}", no, NOTHING);
    }
    const Vec3 position = racket->node.Position();
    // A different racket under the same number starts afresh, or the distance between the two
    // would pass for speed.
    const std::string velocity = last && last->racket == racket
                                     ? Format((position - last->position) / Time::FRAME_SECONDS)
                                     : std::string(NOTHING);
    // Stored only after the velocity is taken, which would otherwise come out as zero.
    last = Seen{racket, position};
    return fmt::format("racket{0}.pos={1} racket{0}.vel={2}", no, Format(position), velocity);
}

}  // namespace brisken
